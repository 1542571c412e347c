#pragma once

#include "core/model.h"

namespace ondrax::freespace {

// When and where front k leaves the source, also beyond the last one in the tables.
inline Real EmissionTime(const Model& m, int k) {
  return k <= kFronts ? m.Tn2[k] : (k - 1) * m.T00;
}

inline Vec EmissionPoint(const Model& m, int k) {
  if (k <= kFronts) return m.Emission(k);
  return Body{m.Emission(1), m.Velocity(kSource)}.After(EmissionTime(m, k));
}

// Whether the source has come as far as `x` in its own direction of travel.
inline bool SourceHasReached(const Model& m, Real x) {
  return m.SgnVX2 * m.X[kSource] >= m.SgnVX2 * x;
}

}  // namespace ondrax::freespace
