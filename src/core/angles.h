#pragma once

#include "base/geometry.h"
#include "core/model.h"

namespace ondrax {

// The direction of a vector, counter-clockwise from +x within one turn; 0 for the zero vector.
Real AngleDeg(Vec v, const Constants& constants);
Real AngleRad(Vec v, const Constants& constants);

// The direction in radians by way of degrees, which differs from AngleRad in the last digits.
inline Real AngleRadViaDeg(Vec v, const Constants& constants) {
  return AngleDeg(v, constants) / constants.DegPerRad;
}

// The mean of two directions; across 0 when they are more than half a turn apart.
Real MeanDirectionDeg(Real a, Real b);
Real MeanDirectionRad(Real a, Real b, const Constants& constants);

// An angle in radians as degrees, cut toward zero to so many decimals.
Real TruncatedDegrees(Real angle, int decimals, const Constants& constants);

}  // namespace ondrax
