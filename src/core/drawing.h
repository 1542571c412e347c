#pragma once

#include <string_view>

#include "base/canvas.h"
#include "core/model.h"

namespace ondrax {

inline constexpr Colour kInk = Rgb(1, 0, 0);  // axes and neutral marks
inline constexpr Colour kBlue = Rgb(0, 0, 250);
inline constexpr Colour kRed = Rgb(250, 0, 0);
inline constexpr Colour kGreen = Rgb(0, 250, 0);
inline constexpr Colour kSightColour = Rgb(255, 0, 255);
inline constexpr Colour kRelativeVelocityColour = Rgb(0, 240, 0);

// Radii in picture units: of the mark of a body or a point, and of the ring round a period's
// number.
inline constexpr double kMarkRadius = 0.2;
inline constexpr double kRingRadius = 0.6;

// Draws a scene given in metres, ML of them to a picture unit.
class SceneView {
 public:
  SceneView(Canvas& canvas, Real ML) : canvas_(canvas), ML_(ML) {}

  Vec ToPicture(Vec point) const { return point / ML_; }

  void Mark(Vec point, Colour colour) const;
  void Line(Vec from, Vec to, Colour colour) const;

  // Erases both bodies where they were last drawn and marks them where they are now.
  void RedrawBodies(Model& m, Colour receiver, Colour source) const;

  // A line from `point`, of `length` in picture units.
  void Arrow(Vec point, Vec length, Colour colour, int width = 1) const;

  // Two bodies, the line of sight between them, and their velocities at MV m/s to a picture unit.
  struct PairStyle {
    Colour mark;
    Colour arrow;
    int arrow_width = 1;
  };
  void Pair(const Body& receiver, const Body& source, Real MV, const PairStyle& style) const;

  // Prints "name(index)= value", starting `rise` picture units above the point.
  void Label(Vec point, Real rise, std::string_view name, int index, Real value) const;

  // The number of the period that ends at a reception, in a ring behind the receiver.
  // `heading` is the sign of the receiver's velocity along x.
  void PeriodBadge(Vec reception, int period, int heading) const;

 private:
  Canvas& canvas_;
  Real ML_;
};

// The whole numbers first..last; none when last < first.
struct IndexRange {
  int first;
  int last;
};

// The part of `range` for which `x_of`, a monotonic function, lies within the canvas's scale.
IndexRange VisibleRange(const Canvas& canvas, IndexRange range,
                        const std::function<Real(int)>& x_of);

// Raises a Fault if drawing so many points, which is not interrupted, would freeze the program.
void RequireDrawable(IndexRange points);

}  // namespace ondrax
