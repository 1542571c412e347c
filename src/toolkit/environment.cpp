#include "toolkit/environment.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <csignal>
#include <unordered_map>

#include "base/text.h"

namespace ondrax {
namespace {

// With a font of known measures the fullest window fits a screen of 1366 x 768.
QFont WindowFont() {
  QFont font(QStringList{"Liberation Sans", "Arial"});
  font.setPixelSize(12);
  return font;
}

// One that stays legible in black and white at a small size.
QFont PictureFont() {
  QFont font(QStringList{"DejaVu Sans", "Verdana"});
  font.setPixelSize(10);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QString NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    if (!qEnvironmentVariableIsEmpty(variable)) return qEnvironmentVariable(variable);
  }
  return "C";
}

// Rasterises each character once, without antialiasing.
class GlyphCache final : public Typeface {
 public:
  std::vector<Pixel> Ink(std::string_view text) const override {
    std::vector<Pixel> ink;
    int pen = 0;
    for (const QChar character : ToQString(text)) {
      const auto [entry, is_new] = glyphs_.try_emplace(character.unicode());
      if (is_new) entry->second = Rasterise(character);
      for (const Pixel pixel : entry->second.ink) ink.push_back({pen + pixel.x, pixel.y});
      pen += entry->second.advance;
    }
    return ink;
  }

 private:
  struct Glyph {
    std::vector<Pixel> ink;
    int advance = 0;
  };

  static Glyph Rasterise(QChar character) {
    constexpr int kOverhang = 2;  // room for ink to the left of the pen
    const QFont font = PictureFont();
    QImage image(2 * font.pixelSize(), 2 * font.pixelSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    const QFontMetrics metrics(font, &image);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(kOverhang, metrics.ascent(), character);
    painter.end();

    Glyph glyph{.ink = {}, .advance = metrics.horizontalAdvance(character)};
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 128) glyph.ink.push_back({x - kOverhang, y});
      }
    }
    return glyph;
  }

  mutable std::unordered_map<char16_t, Glyph> glyphs_;
};

}  // namespace

void PrepareToolkit() {
  QApplication::setFont(WindowFont());
  SetDecimalMark(DecimalMarkOf(NumericLocaleName()));
#ifdef SIGXFSZ
  // A write beyond the file-size limit is to fail like any other, not to kill the program.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

char DecimalMarkOf(const QString& locale_name) {
  const QLocale locale(locale_name);
  return locale.language() != QLocale::C && locale.decimalPoint() == "." ? '.' : ',';
}

const Typeface& PictureTypeface() {
  static const GlyphCache typeface;
  return typeface;
}

}  // namespace ondrax
