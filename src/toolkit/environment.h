#pragma once

#include <QString>
#include <string_view>

#include "base/canvas.h"

namespace ondrax {

// Sets the font and the decimal mark. To be called once, after the QApplication is made.
void PrepareToolkit();

// The decimal mark of a locale given by its POSIX name; the comma under "C" and "POSIX".
char DecimalMarkOf(const QString& locale_name);

// The typeface of all pictures.
const Typeface& PictureTypeface();

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ondrax
