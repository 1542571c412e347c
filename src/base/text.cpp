/*
 * Turns numbers into display text and typed text back into numbers. Only output depends on the
 * decimal mark, which the whole program shares; reading takes a comma or a point alike, so text
 * written with either mark reads back.
 */
#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace ondrax {
namespace {

char decimal_mark = ',';

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

void SetDecimalMark(char mark) { decimal_mark = mark; }

std::string NumberText(Real x, int digits) {
  // Also catches negative zero, which compares equal to 0.
  if (x == 0) return "0";
  std::array<char, 32> buffer;
  const auto written =
      std::to_chars(buffer.begin(), buffer.end(), x.value(), std::chars_format::general, digits);
  std::string text(buffer.data(), written.ptr);
  std::ranges::replace(text, 'e', 'E');
  std::ranges::replace(text, '.', decimal_mark);
  return text;
}

std::string PrintedNumber(Real x) { return Text(x < 0 ? "" : " ", x); }

Real ReadNumber(std::string_view text) {
  std::string number(Trimmed(text));
  // from_chars rejects a leading plus, so one is dropped; "+-5" keeps its plus and fails.
  if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);
  std::ranges::replace(number, ',', '.');

  double value = 0;
  const char* const end = number.data() + number.size();
  const auto read = std::from_chars(number.data(), end, value);
  // Rejects empty text and leftovers, as in "5 m"; "inf" passes here but faults on conversion to
  // Real.
  if (read.ec != std::errc{} || read.ptr != end) Raise("not a number");
  return value;
}

int ReadCount(std::string_view text) { return RoundToCount(ReadNumber(text)); }

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    // With no separator left, find returns npos and the rest becomes the last piece.
    const std::size_t end = std::min(text.find(separator), text.size());
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

}  // namespace ondrax
