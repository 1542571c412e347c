#include "core/angles.h"

namespace ondrax {
namespace {

constexpr double kHalfTurnDeg = 180;

// In the unit of which `per_radian` make a radian and `half_turn` make half a turn.
Real Direction(Vec v, Real per_radian, Real half_turn) {
  if (v.x == 0) {
    if (v.y == 0) return 0;
    return v.y < 0 ? half_turn * 3 / 2 : half_turn / 2;
  }
  // The slope of a nearly vertical vector may overflow; its arctangent is still right.
  const Real angle = std::atan(v.y.value() / v.x.value()) * per_radian;
  if (v.x < 0) return angle + half_turn;
  return v.y < 0 ? angle + 2 * half_turn : angle;
}

Real MeanDirection(Real a, Real b, Real half_turn) {
  const Real mean = (a + b) / 2;
  if (Abs(a - b) <= half_turn) return mean;
  return mean < half_turn ? mean + half_turn : mean - half_turn;
}

}  // namespace

Real AngleDeg(Vec v, const Constants& constants) {
  return Direction(v, constants.DegPerRad, kHalfTurnDeg);
}

Real AngleRad(Vec v, const Constants& constants) { return Direction(v, 1, constants.Pi); }

Real MeanDirectionDeg(Real a, Real b) { return MeanDirection(a, b, kHalfTurnDeg); }

Real MeanDirectionRad(Real a, Real b, const Constants& constants) {
  return MeanDirection(a, b, constants.Pi);
}

Real TruncatedDegrees(Real angle, int decimals, const Constants& constants) {
  const Real factor = PowerOfTen(decimals);
  return Fix(factor * angle * constants.DegPerRad) / factor;
}

}  // namespace ondrax
