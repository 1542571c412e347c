#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <string_view>

// Every failure here is a Fault.

namespace ondrax {

// Replaces the file whole, or leaves it as it was.
void ReplaceFile(const QString& path, std::string_view content);

// The content of a file of at most a megabyte.
std::string ReadSmallFile(const QString& path);

// Saves a Windows bitmap as prefix + number + ".bmp" in the current folder. The number is text as
// the user typed it; one that could lead into another folder is refused.
void PictureFile(const QImage& image, const QString& prefix, const QString& number);

}  // namespace ondrax
