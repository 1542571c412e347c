/*
 * Reads and writes whole files and raises a fault when a step fails. A picture is encoded in
 * memory first, so a failed encoding never touches the file on disk.
 */
#include "toolkit/files.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

#include "base/fault.h"

namespace ondrax {

void ReplaceFile(const QString& path, std::string_view content) {
  const auto size = static_cast<qint64>(content.size());
  QSaveFile file(path);
  // QSaveFile writes to a temporary file and puts it in place only on commit; leaving earlier
  // discards it.
  if (!file.open(QIODevice::WriteOnly) || file.write(content.data(), size) != size ||
      !file.flush() || !file.commit()) {
    Raise("cannot write the file");
  }
}

std::string ReadSmallFile(const QString& path) {
  constexpr qint64 kMostBytes = 1 << 20;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Raise("cannot open the file");
  // One byte more than the limit is asked for, so that a file of 1048577 bytes is refused and not
  // silently cut short.
  const QByteArray content = file.read(kMostBytes + 1);
  if (file.error() != QFile::NoError || content.size() > kMostBytes) Raise("cannot read the file");
  return content.toStdString();
}

void PictureFile(const QImage& image, const QString& prefix, const QString& number) {
  const auto is_unsafe = [](QChar character) {
    return character == '/' || character == '\\' || character.category() == QChar::Other_Control;
  };
  // The text ../x is refused for its slash; an empty one passes and gives the prefix with .bmp
  // alone.
  if (std::ranges::any_of(number, is_unsafe)) Raise("not a file name");

  QBuffer bitmap;
  if (!image.save(&bitmap, "BMP")) Raise("cannot encode the picture");
  ReplaceFile(prefix + number + ".bmp",
              {bitmap.data().constData(), static_cast<std::size_t>(bitmap.size())});
}

}  // namespace ondrax
