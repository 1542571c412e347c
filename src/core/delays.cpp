/*
 * Solves one quadratic for the time at which a signal meets a uniformly moving body; each delay
 * picks its root.
 */
#include "core/delays.h"

namespace ondrax {
namespace {

struct Roots {
  Real r1;
  Real r2;
};

Roots MeetingTimes(Vec d, Vec V, Real Vs) {
  const Real a = SquaredLength(V) - Square(Vs);
  const Real b = 2 * d.x * V.x + 2 * d.y * V.y;
  const Real c = SquaredLength(d);
  const Real s = Sqrt(Square(b) - 4 * a * c);
  // Below the signal's speed a < 0, so r1 >= 0 >= r2: d = (3, 0), V = 0, Vs = 1 give 3 and -3.
  return {(-b - s) / 2 / a, (-b + s) / 2 / a};
}

}  // namespace

Real RetardedDelay(Vec receiver, const Body& source, Real Vs) {
  const auto [r1, r2] = MeetingTimes(receiver - source.position, source.velocity, Vs);
  return r1 >= 0 ? r1 : r2;
}

Real ArrivalDelay(const Body& receiver, Vec source, Real Vs) {
  const auto [r1, r2] = MeetingTimes(receiver.position - source, receiver.velocity, Vs);
  return r2 >= 0 ? r2 : r1;
}

}  // namespace ondrax
