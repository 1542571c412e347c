/*
 * Converts velocities, events and the pair of bodies to a frame moving along x; |u| must stay
 * below Vs, where the Lorentz root is above zero.
 */
#include "core/relativity.h"

namespace ondrax {
namespace {

Real Divisor(Real v, Real u, Real Vs) { return 1 - u * v / Square(Vs); }

}  // namespace

// With Vs = 1, v = 0.5 and u = -0.5 give 1 / 1.25 = 0.8, not 1.
Real RelativeVelocity(Real v, Real u, Real Vs) { return (v - u) / Divisor(v, u, Vs); }

Event ChangeFrame(const Event& event, Real u, Real Vs) {
  const auto& [position, velocity] = event.body;
  const Real Giso = LorentzRoot(u, Vs);
  return {.body = {.position = {position.x / Giso, position.y},
                   .velocity = {RelativeVelocity(velocity.x, u, Vs),
                                Giso * velocity.y / Divisor(velocity.x, u, Vs)}},
          .time = (event.time - u * position.x / Square(Vs)) / Giso};
}

EventTimes ChangeFrame(BodyState& bodies, Real u, Real Vs) {
  const Event receiver = ChangeFrame({bodies.receiver(), 0}, u, Vs);
  const Event source = ChangeFrame({bodies.source(), 0}, u, Vs);
  bodies.Position(kReceiver) = receiver.body.position;
  bodies.Velocity(kReceiver) = receiver.body.velocity;
  // Equal times differ in the new frame: with u = 0.6, Vs = 1, a receiver at x = 0 gets time 0 and
  // a source at x = 1 gets -0.75, so the source moves on by 0.75.
  bodies.Position(kSource) = source.At(receiver.time).body.position;
  bodies.Velocity(kSource) = source.body.velocity;
  return {receiver.time, source.time};
}

}  // namespace ondrax
