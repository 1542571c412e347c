#pragma once

#include <functional>
#include <optional>

#include "base/canvas.h"

namespace ondrax {

// One family of parallel grid lines.
struct Ruling {
  int first;  // the lines stand at first, first + step, ... last
  int last;
  int step = 1;
  Real from;                             // and each runs from here
  Real to;                               // to here
  Real numbers_at = 0;                   // where along a line its number is printed
  Real numbers_shift = 0;                // and how far aside
  std::function<Real(int)> number = {};  // the number of a line; none are printed without it
};

inline Real OwnNumber(int line) { return line; }

void DrawGrid(Canvas& canvas, const Ruling& columns, const Ruling& rows);

// The grid of a scene, one cell to a picture unit. It is laid over the picture at every display
// point, and therefore kept as an overlay.
class AnimationGrid {
 public:
  struct Extent {
    Scale scale;
    int first_column;
    int last_column;
    int axis_start;  // the left end of the x axis
  };
  static constexpr Extent kStandard{{-1, 14, 40, -4}, 0, 40, 0};

  explicit AnimationGrid(const Extent& extent) : extent_(extent) {}

  // Sets the scale of the scene and draws over what the canvas shows.
  void Draw(Canvas& canvas, bool numbered);

 private:
  void Rule(Canvas& canvas, bool numbered) const;

  Extent extent_;
  Overlay overlay_;
  bool overlay_numbered_ = false;
};

// The graphs of v/v0. A graph unit holds Mvv0 of it; -20..20 along x hold 0..180 degrees of the
// observation angle, or -1..1 of V/Vs.

inline constexpr Scale kAngleGraphScale{-21, 17, 20, -1};

inline Real GraphX(Real degrees) { return (degrees / 90 - 1) * 20; }

// A theory curve against the angle has so many points, the i-th at SweepAngle(i) degrees.
inline constexpr int kCurvePoints = 5000;
inline Real SweepAngle(int i) { return Real(i) * 90 / 2500; }

enum class Abscissa { kAngle, kSpeed };

// Both clear the canvas and give it their scale.
void AngleGraph(Canvas& canvas, Real Mvv0, Abscissa abscissa = Abscissa::kAngle);
void TimeGraph(Canvas& canvas, Real Mvv0, Real MT);

// Marks points on a graph and joins each to the one before.
class Polyline {
 public:
  Polyline(Canvas& canvas, Colour line_colour) : canvas_(canvas), line_colour_(line_colour) {}

  void Add(Vec point, Real radius, Colour colour);

 private:
  Canvas& canvas_;
  Colour line_colour_;
  std::optional<Vec> previous_;
};

}  // namespace ondrax
