/*
 * Draws bodies, arrows and labels on a canvas, dividing scene points in metres by ML to get
 * picture units. Drawing a body again relies on the model's record of where it was last drawn. Two
 * free functions limit how many points of a curve are drawn.
 */
#include "core/drawing.h"

#include <algorithm>
#include <cstdint>
#include <ranges>

#include "base/text.h"

namespace ondrax {

void SceneView::Mark(Vec point, Colour colour) const {
  canvas_.Circle(ToPicture(point), kMarkRadius, colour);
}

void SceneView::Line(Vec from, Vec to, Colour colour) const {
  canvas_.Line(ToPicture(from), ToPicture(to), colour);
}

void SceneView::RedrawBodies(Model& m, Colour receiver, Colour source) const {
  // Both old marks go before either new one is drawn; otherwise erasing one body could blot out
  // the fresh mark of the other.
  for (const int body : {kReceiver, kSource}) Mark(m.Drawn(0, body), kPaper);
  for (const int body : {kReceiver, kSource}) {
    Mark(m.Position(body), body == kReceiver ? receiver : source);
    m.Drawn(0, body) = m.Position(body);
  }
}

void SceneView::Arrow(Vec point, Vec length, Colour colour, int width) const {
  // The length is added after the conversion, so ML does not scale it.
  canvas_.Line(ToPicture(point), ToPicture(point) + length, colour, width);
}

void SceneView::Pair(const Body& receiver, const Body& source, Real MV,
                     const PairStyle& style) const {
  Mark(receiver.position, style.mark);
  Mark(source.position, style.mark);
  Line(receiver.position, source.position, kInk);
  for (const Body& body : {receiver, source}) {
    Arrow(body.position, body.velocity / MV, style.arrow, style.arrow_width);
  }
}

void SceneView::Label(Vec point, Real rise, std::string_view name, int index, Real value) const {
  canvas_.Print(ToPicture(point) + Vec{-kMarkRadius, rise}, Text(name, "(", index, ")= ", value));
}

void SceneView::PeriodBadge(Vec reception, int period, int heading) const {
  // The offsets are in picture units: heading 1 puts the ring 2.3 to the left of the receiver,
  // heading -1 as far to the right.
  const Vec centre = ToPicture(reception) - Vec{heading * 2.3, 0.5};
  canvas_.Circle(centre, kRingRadius, kGreen);
  canvas_.Print(centre + Vec{-0.3, 0.3}, PrintedNumber(period));
}

IndexRange VisibleRange(const Canvas& canvas, IndexRange range,
                        const std::function<Real(int)>& x_of) {
  if (range.last < range.first) return range;
  const Real left = canvas.PointAt({-1, 0}).x;
  const Real right = canvas.scale().right;
  const bool rising = x_of(range.first) <= x_of(range.last);

  // How many indices at the start of the range have an x for which `test` holds.
  const auto count_while = [&](auto test) {
    // Counted in 64 bits, since last + 1 would overflow an int when last is the largest one.
    const auto indices = std::views::iota(std::int64_t{range.first}, std::int64_t{range.last} + 1);
    // A binary search, which calls x_of few times even for a long range but needs it to be
    // monotonic.
    const auto end = std::ranges::partition_point(
        indices, [&](std::int64_t i) { return test(x_of(static_cast<int>(i))); });
    return static_cast<int>(end - indices.begin());
  };
  const int before = count_while([&](Real x) { return rising ? x < left : x > right; });
  const int through = count_while([&](Real x) { return rising ? x <= right : x >= left; });
  if (through <= before) return {1, 0};
  // With x = 10 i for i in 0..10 and a scale from 25 to 60, before is 3 and through is 7, which
  // gives 3..6.
  return {range.first + before, range.first + (through - 1)};
}

void RequireDrawable(IndexRange points) {
  constexpr std::int64_t kMostPoints = 2'000'000;
  // 0..1999999 still passes and 0..2000000 raises; an empty range passes too.
  if (std::int64_t{points.last} - points.first >= kMostPoints) Raise("too many points to draw");
}

}  // namespace ondrax
