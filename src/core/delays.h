#pragma once

#include "base/geometry.h"

// A signal of speed Vs and a point of velocity V meet after a time t with |d + V t| = Vs t, where d
// leads from the source to the receiver. A point as fast as the signal is a Fault, and so is a
// faster one that the signal cannot meet.

namespace ondrax {

// How long ago the moving source sent the signal that reaches `receiver` now.
Real RetardedDelay(Vec receiver, const Body& source, Real Vs);

// How long a signal sent now from `source` takes to reach the moving receiver.
Real ArrivalDelay(const Body& receiver, Vec source, Real Vs);

}  // namespace ondrax
