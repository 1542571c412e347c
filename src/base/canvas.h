#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/geometry.h"

namespace ondrax {

enum class Colour : std::uint32_t {};  // 0xFFRRGGBB

constexpr Colour Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return Colour{0xFF000000 | red << 16 | green << 8 | blue};
}

inline constexpr Colour kPaper = Rgb(255, 255, 255);

// A pixel's place, or a size in pixels; y grows downwards.
struct Pixel {
  int x = 0;
  int y = 0;

  bool operator==(const Pixel&) const = default;
};

// The user coordinates of a picture's four edges.
struct Scale {
  double left = 0;
  double top = 0;
  double right = 1;
  double bottom = 1;

  bool operator==(const Scale&) const = default;
};

class Typeface {
 public:
  virtual ~Typeface() = default;

  // The pixels that a line of UTF-8 text covers, counted from its top left corner.
  virtual std::vector<Pixel> Ink(std::string_view text) const = 0;
};

// A drawing recorded once, to be laid over its canvas again and again for the price of its pixels.
class Overlay {
 public:
  bool empty() const { return spots_.empty(); }
  void Clear();

 private:
  friend class Canvas;

  struct Spot {
    std::uint32_t index;
    Colour colour;
  };

  void Set(std::uint32_t index, Colour colour);

  std::vector<Spot> spots_;
  std::vector<std::uint32_t> place_;  // For each pixel, 1 + its place in `spots_`, or 0.
};

// A picture that keeps its drawing, drawn on in user coordinates. Nothing is antialiased, so
// drawing a mark again in the paper's colour removes it without a trace. What lies off the picture
// costs no time, however far off it is.
class Canvas {
 public:
  Canvas(Pixel size, const Typeface& typeface);

  Pixel size() const { return size_; }
  const std::vector<Colour>& pixels() const { return pixels_; }
  const Scale& scale() const { return scale_; }

  // Whether anything was drawn since the last call.
  bool TakeChanged() { return std::exchange(changed_, false); }

  void Clear();
  void Resize(Pixel size);  // Clears, too.
  void SetScale(const Scale& scale) { scale_ = scale; }
  Vec PointAt(Pixel pixel) const;

  void Dot(Vec point, Colour colour);
  void Line(Vec from, Vec to, Colour colour, int width = 1);
  void Circle(Vec centre, Real radius, Colour colour);  // Round; the radius is in units of x.

  // Prints in black from the top left corner of the text.
  void Print(Vec corner, std::string_view text);
  // The same, but a text that an edge would cut moves in by up to `slack` pixels, or is left out.
  void PrintWhole(Vec corner, std::string_view text, int slack);

  // Adds what `draw` draws on this canvas to the overlay instead of the picture.
  void Record(Overlay& overlay, const std::function<void()>& draw);
  void Draw(const Overlay& overlay);

 private:
  // A point in pixels, of a type whose range no finite user coordinate can exceed.
  struct Place {
    long double x;
    long double y;
  };

  Place PlaceOf(Vec point) const;
  bool Clip(Place& a, Place& b) const;
  std::vector<Pixel> InkAt(Vec corner, std::string_view text) const;
  void Put(Pixel pixel, Colour colour);

  const Typeface& typeface_;
  Pixel size_;
  Scale scale_;
  std::vector<Colour> pixels_;
  Overlay* recording_ = nullptr;
  bool changed_ = false;
};

}  // namespace ondrax
