/*
 * Turns dots, lines, circles and text in user coordinates into pixels. `PlaceOf` scales a point,
 * each shape is cut down to what can show, and `Put` drops whatever still falls outside. While
 * `Record` runs, `Put` writes to the overlay instead of the picture. `Draw` then copies the
 * recorded spots back by their index in the pixel buffer, an index that means another place once
 * the width changes.
 */
#include "base/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace ondrax {
namespace {

constexpr Colour kTextColour = Rgb(0, 0, 0);

// How far beyond an edge, in pixels, a line or the corner of a text can lie and still show.
constexpr int kLineReach = 4;
constexpr int kTextReach = 2000;

constexpr double kSmallRadius = 16;

// Stands for any coordinate too far off to matter.
constexpr double kFar = 1e6;

int Nearest(double x) {
  // NaN and infinity fail the comparison too, so they also become 1e6, as do far negative values.
  // The result is off the picture either way, and `lrint` never gets a value too large for an
  // `int`.
  return std::abs(x) < kFar ? static_cast<int>(std::lrint(x)) : static_cast<int>(kFar);
}

Pixel NearestPixel(long double x, long double y) {
  return {Nearest(static_cast<double>(x)), Nearest(static_cast<double>(y))};
}

// Walks the two flatter quarters of a circle along one axis, over the `extent` pixels of that axis
// only. `put` gets the coordinate along the axis and the one across it.
template <class Put>
void TraceQuarters(double along, double across, double radius, int extent, Put put) {
  // Up to 45 degrees from the flattest point the circle moves at most about one pixel across for
  // each pixel along, so no gaps appear. For a radius of 10 this gives 8 pixels to either side.
  const double reach = std::ceil(radius / std::numbers::sqrt2);
  const double first = std::max(along - reach, 0.0);
  const double last = std::min(along + reach, extent - 1.0);
  // Written as a negation so that NaN ends here as well as an empty range.
  if (!(first <= last)) return;
  for (int i = Nearest(first), end = Nearest(last); i <= end; ++i) {
    const double offset = i - along;
    // The product keeps the digits that a difference of two large squares would lose.
    const double half_chord = std::sqrt((radius - offset) * (radius + offset));
    put(i, Nearest(across - half_chord));
    put(i, Nearest(across + half_chord));
  }
}

}  // namespace

void Overlay::Clear() {
  // Resets only the pixels in use, so clearing costs as much as the drawing and not the canvas.
  // The spots must be read before they are emptied.
  for (const Spot& spot : spots_) place_[spot.index] = 0;
  spots_.clear();
}

void Overlay::Set(std::uint32_t index, Colour colour) {
  if (place_[index] == 0) {
    spots_.push_back({index, colour});
    place_[index] = static_cast<std::uint32_t>(spots_.size());
  } else {
    // A pixel drawn again keeps its one spot and takes the later colour, so overlapping strokes do
    // not lengthen the overlay.
    spots_[place_[index] - 1].colour = colour;
  }
}

Canvas::Canvas(Pixel size, const Typeface& typeface) : typeface_(typeface) { Resize(size); }

void Canvas::Clear() {
  std::ranges::fill(pixels_, kPaper);
  changed_ = true;
}

void Canvas::Resize(Pixel size) {
  pixels_ = std::vector<Colour>(static_cast<std::size_t>(size.x) * size.y, kPaper);
  size_ = size;
  changed_ = true;
}

// The inverse of `PlaceOf`. With x from -10 to 10 over 200 pixels, pixel 50 gives -10 + 50 * 20 /
// 200 = -5.
Vec Canvas::PointAt(Pixel pixel) const {
  return {scale_.left + pixel.x * (scale_.right - scale_.left) / size_.x,
          scale_.top + pixel.y * (scale_.bottom - scale_.top) / size_.y};
}

void Canvas::Dot(Vec point, Colour colour) {
  const Place place = PlaceOf(point);
  Put(NearestPixel(place.x, place.y), colour);
}

void Canvas::Line(Vec from, Vec to, Colour colour, int width) {
  Place a = PlaceOf(from);
  Place b = PlaceOf(to);
  // Must precede the rounding: it bounds the number of steps below, however far off the ends are.
  if (!Clip(a, b)) return;

  const Pixel start = NearestPixel(a.x, a.y);
  const Pixel end = NearestPixel(b.x, b.y);
  const Pixel span{end.x - start.x, end.y - start.y};
  // One step per pixel of the longer axis leaves no gaps: a span of 8 by 3 takes 8 steps of 1 and
  // 0.375. The minimum of 1 avoids a division by zero when both ends share a pixel.
  const int steps = std::max({std::abs(span.x), std::abs(span.y), 1});
  const double step_x = static_cast<double>(span.x) / steps;
  const double step_y = static_cast<double>(span.y) / steps;
  for (int i = 0; i <= steps; ++i) {
    // Centres the square pen: width 3 covers -1 to 1 around the line, width 2 covers -1 and 0.
    const Pixel pen{start.x + Nearest(i * step_x) - width / 2,
                    start.y + Nearest(i * step_y) - width / 2};
    for (int dy = 0; dy < width; ++dy) {
      for (int dx = 0; dx < width; ++dx) Put({pen.x + dx, pen.y + dy}, colour);
    }
  }
}

void Canvas::Circle(Vec centre, Real radius, Colour colour) {
  const Place place = PlaceOf(centre);
  // A centre on a whole pixel makes the rounded circle symmetrical.
  const double x = std::nearbyint(static_cast<double>(place.x));
  const double y = std::nearbyint(static_cast<double>(place.y));
  const double exact = std::abs(radius.value() * size_.x / (scale_.right - scale_.left));
  // A small circle looks roundest with a whole radius; a growing front needs every fraction.
  const double r = exact < kSmallRadius ? std::nearbyint(exact) : exact;
  // The first pass draws the top and bottom quarters column by column, the second the left and
  // right ones row by row.
  TraceQuarters(x, y, r, size_.x, [&](int column, int row) { Put({column, row}, colour); });
  TraceQuarters(y, x, r, size_.y, [&](int row, int column) { Put({column, row}, colour); });
}

void Canvas::Print(Vec corner, std::string_view text) {
  for (const Pixel pixel : InkAt(corner, text)) Put(pixel, kTextColour);
}

void Canvas::PrintWhole(Vec corner, std::string_view text, int slack) {
  const std::vector<Pixel> ink = InkAt(corner, text);
  // `minmax` below needs at least one pixel.
  if (ink.empty()) return;
  const auto inward = [&](int Pixel::*axis) {
    const auto [least, most] = std::ranges::minmax(ink, {}, axis);
    // The shift that brings the ink inside along one axis. In a width of 200, ink that ends at 204
    // gives 199 - 204 = -5, and ink that starts at -3 gives 3.
    return least.*axis < 0 ? -(least.*axis) : std::min(0, size_.*axis - 1 - most.*axis);
  };
  const Pixel shift{inward(&Pixel::x), inward(&Pixel::y)};
  if (std::max(std::abs(shift.x), std::abs(shift.y)) > slack) return;
  for (const Pixel pixel : ink) Put({pixel.x + shift.x, pixel.y + shift.y}, kTextColour);
}

void Canvas::Record(Overlay& overlay, const std::function<void()>& draw) {
  // `Set` needs an entry for each pixel; new entries start at 0, which means not drawn.
  overlay.place_.resize(pixels_.size());
  recording_ = &overlay;
  try {
    draw();
  } catch (...) {
    // Without this reset, drawing after a failure would still go into the overlay.
    recording_ = nullptr;
    throw;
  }
  recording_ = nullptr;
}

void Canvas::Draw(const Overlay& overlay) {
  // Its indices could lie beyond the end of `pixels_`.
  if (overlay.place_.size() > pixels_.size()) Raise("overlay of a larger canvas");
  for (const Overlay::Spot& spot : overlay.spots_) pixels_[spot.index] = spot.colour;
  changed_ = true;
}

Canvas::Place Canvas::PlaceOf(Vec point) const {
  const Place user{point.x.value(), point.y.value()};
  // Also works for a scale that runs backwards. With top 10, bottom -10 and a height of 200, y = 5
  // lands on -5 * 200 / -20 = 50.
  return {(user.x - scale_.left) * size_.x / (scale_.right - scale_.left),
          (user.y - scale_.top) * size_.y / (scale_.bottom - scale_.top)};
}

// Cuts the segment at each edge in turn; false when nothing of it is left. A cut is measured from
// the end that stays, so a line from the picture to a very distant point keeps its direction.
bool Canvas::Clip(Place& a, Place& b) const {
  // `outward` is -1 or 1 and turns the comparison round, so one function serves opposite edges.
  // For the edge at -4, a segment from (-14, 0) to (6, 10) is cut to start at (-4, 5).
  const auto cut = [&](long double Place::*axis, long double Place::*other, int edge, int outward) {
    const bool a_out = (a.*axis - edge) * outward > 0;
    const bool b_out = (b.*axis - edge) * outward > 0;
    // With both ends on the same side there is nothing to cut: the segment is kept whole or
    // dropped.
    if (a_out == b_out) return !a_out;
    Place& out = a_out ? a : b;
    const Place& in = a_out ? b : a;
    out.*other = in.*other + (out.*other - in.*other) * (edge - in.*axis) / (out.*axis - in.*axis);
    out.*axis = edge;
    return true;
  };
  return cut(&Place::x, &Place::y, -kLineReach, -1) &&
         cut(&Place::x, &Place::y, size_.x + kLineReach, 1) &&
         cut(&Place::y, &Place::x, -kLineReach, -1) &&
         cut(&Place::y, &Place::x, size_.y + kLineReach, 1);
}

std::vector<Pixel> Canvas::InkAt(Vec corner, std::string_view text) const {
  const Place place = PlaceOf(corner);
  const Pixel origin = NearestPixel(place.x, place.y);
  // Text extends right and down from its corner, so a corner past the right or bottom edge shows
  // nothing. The test also spares the typeface the work.
  if (origin.x >= size_.x || origin.y >= size_.y || std::min(origin.x, origin.y) < -kTextReach) {
    return {};
  }
  std::vector<Pixel> ink = typeface_.Ink(text);
  for (Pixel& pixel : ink) pixel = {origin.x + pixel.x, origin.y + pixel.y};
  return ink;
}

void Canvas::Put(Pixel pixel, Colour colour) {
  // Must come before the index is formed, since x = -1 would otherwise hit the last pixel of the
  // row above.
  if (pixel.x < 0 || pixel.x >= size_.x || pixel.y < 0 || pixel.y >= size_.y) return;
  const auto index = static_cast<std::uint32_t>(pixel.y * size_.x + pixel.x);
  if (recording_ != nullptr) {
    // The picture itself stays untouched here, so `changed_` is not set.
    recording_->Set(index, colour);
  } else {
    pixels_[index] = colour;
    changed_ = true;
  }
}

}  // namespace ondrax
