#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/real.h"

namespace ondrax {

// The mark that NumberText writes; a comma until it is set.
void SetDecimalMark(char mark);

// Writes as %.15G does, with the decimal mark, and never "-0".
std::string NumberText(Real x, int digits = 15);

// A number that stands alone on a picture: a blank holds the place of the plus sign.
std::string PrintedNumber(Real x);

// Takes a comma or a point as the decimal mark and ignores surrounding blanks. Anything but one
// finite number is a Fault.
Real ReadNumber(std::string_view text);

// The same, rounded to a 32-bit count with halves to even.
int ReadCount(std::string_view text);

// The pieces between separators; a separator at the very end opens no further piece.
std::vector<std::string_view> Split(std::string_view text, char separator);

inline std::string Blanks(std::size_t count) { return std::string(count, ' '); }

inline void Append(std::string& text, std::string_view piece) { text += piece; }
inline void Append(std::string& text, Real number) { text += NumberText(number); }

// Joins texts and numbers with nothing between them.
template <class... Pieces>
std::string Text(const Pieces&... pieces) {
  std::string text;
  (Append(text, pieces), ...);
  return text;
}

template <class... Pieces>
std::string Line(const Pieces&... pieces) {
  return Text(pieces..., "\n");
}

}  // namespace ondrax
