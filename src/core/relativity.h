#pragma once

#include "base/geometry.h"
#include "core/model.h"

// Special relativity with the signal speed Vs in the place of the speed of light.

namespace ondrax {

// sqrt(1 - (V/Vs)^2): the rate of a clock that moves at V.
inline Real LorentzRoot(Real V, Real Vs) { return Sqrt(1 - Square(V / Vs)); }

// The velocity v along x as seen from a frame that moves along x at u.
Real RelativeVelocity(Real v, Real u, Real Vs);

// A body at a moment of its frame's clock.
struct Event {
  Body body;
  Real time;

  // The same body at another moment.
  Event At(Real other_time) const {
    return {{body.After(other_time - time), body.velocity}, other_time};
  }
};

// The event as seen from a frame that moves along x at u. The new x is x / G with no term in u t:
// it is counted from where the moving origin stands at the event.
Event ChangeFrame(const Event& event, Real u, Real Vs);

// The times that a moving frame gives to two events that were simultaneous.
struct EventTimes {
  Real t1iso;  // the receiver's
  Real t2iso;  // the source's
};

// Takes both bodies, given at time 0, into that frame, and there carries the source along its path
// to the receiver's time.
EventTimes ChangeFrame(BodyState& bodies, Real u, Real Vs);

}  // namespace ondrax
