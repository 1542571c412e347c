/*
 * Moves the membranes and fronts as straight segments, each stored as two end points in the model,
 * and detects when a front meets the receiver. A front is given its direction by DirectFront and
 * its place by EmitFront, which copies the source's membrane, so that membrane must be laid first.
 * In each step MoveScene comes before TouchTest, which records time and place of a touch in the
 * model.
 */
#include "membrane/fronts.h"

#include "core/delays.h"

namespace ondrax::membrane {
namespace {

void Lay(Model& m, Ends ends, Vec centre, Real length, Real normal) {
  // Half the membrane, a quarter turn ahead of the normal: with normal 0 and length 20, end a lies
  // 10 above the centre and end b 10 below.
  const Vec half{-(length * Sin(normal) / 2), length * Cos(normal) / 2};
  m.Position(ends.a) = centre + half;
  m.Position(ends.b) = centre - half;
}

// The whole line through a membrane, not only the part between its ends.
class MembraneLine {
 public:
  MembraneLine(const Segment& ends, Real length)
      : run_(ends.b - ends.a),
        bx_ay_(ends.b.x * ends.a.y),
        by_ax_(ends.b.y * ends.a.x),
        length_(length) {}

  Real DistanceTo(Vec point) const {
    // A cross product over the length, which must be the true, non-zero distance between the ends.
    // For a = (0, 10), b = (0, -10) and the point (3, 5) it is 60 / 20 = 3.
    return Abs(run_.y * point.x - run_.x * point.y + bx_ay_ - by_ax_) / length_;
  }

 private:
  Vec run_;
  Real bx_ay_;
  Real by_ax_;
  Real length_;
};

void RecordTouch(Model& m, int k, Vec point, Arrival end) {
  // RecvState remembers which end came first; the next touch can then only be that of the other
  // end, and completes the front.
  if (m.RecvState == Arrival::kNone) {
    m.RecvState = end;
    FirstTouch(m, k) = point;
    m.Tn1[k] = m.T;
  } else {
    m.RecvState = Arrival::kWhole;
    SecondTouch(m, k) = point;
    m.Tk1[k] = m.T;
  }
}

}  // namespace

void LayReceiverMembrane(Model& m, Vec centre, Real tilt) {
  Lay(m, kReceiverMembrane, centre, m.L1, NormalOf(m, tilt));
}

void LaySourceMembrane(Model& m, Real normal) {
  Lay(m, kSourceMembrane, m.Position(kSource), m.L2, normal);
}

Vec Aim(Model& m) {
  const Real travel_time = ArrivalDelay(m.receiver(), m.Position(kSource), m.Vs);
  m.Position(kAimPoint) = m.receiver().After(travel_time);
  return m.Position(kAimPoint) - m.Position(kSource);
}

void DirectFront(Model& m, int i, Real direction) {
  m.An[i] = direction;
  m.Vs2[i] = TiltOf(m, direction);
  m.FrontVelocity(i) = Polar(m.Vs, direction);
}

void EmitFront(Model& m, int i) {
  for (const int end : {kSourceMembrane.a, kSourceMembrane.b}) m.FrontEnd(i, end) = m.Position(end);
}

[[gnu::flatten]] void MoveScene(Model& m, int fronts) {
  const auto carry = [&](int body, Ends ends) {
    const Vec shift = m.TimeStep * m.Velocity(body);
    m.Position(body) += shift;
    // Both ends get the same shift as the body, which keeps length and tilt unchanged.
    m.Position(ends.a) += shift;
    m.Position(ends.b) += shift;
  };
  carry(kReceiver, kReceiverMembrane);
  carry(kSource, kSourceMembrane);
  for (int i = 1; i <= fronts; ++i) {
    const Vec shift = m.TimeStep * m.FrontVelocity(i);
    m.FrontEnd(i, kSourceMembrane.a) += shift;
    m.FrontEnd(i, kSourceMembrane.b) += shift;
  }
}

[[gnu::flatten]] Touches TouchTest::operator()(Model& m, int k, Real tilt) {
  // The cosine is worked out again only when the angle changes; the starting pair 0 and 1 already
  // agree.
  if (const Real incidence = NormalOf(m, tilt) - m.An[k]; incidence != incidence_) {
    incidence_ = incidence;
    cosine_ = Cos(incidence);
  }
  // An end touches when it is less than one step away; the membrane's own motion is not counted.
  const Real V12 = m.Vs * cosine_;
  // The way of the front along the membrane's normal in one step: 20 m/s, 1E-3 s and cosine 1 give
  // 0.02 m.
  const Real reach = V12 * m.TimeStep;
  const MembraneLine line(Membrane(m, kReceiverMembrane), m.L1);
  const Segment front = Front(m, k);
  const auto touches = [&](Arrival end, Vec point) {
    if (m.RecvState == end || m.RecvState == Arrival::kWhole) return false;
    if (reach <= line.DistanceTo(point)) return false;
    RecordTouch(m, k, point, end);
    return true;
  };
  // Two separate calls, so that b is tested even when a has just touched.
  const bool a = touches(Arrival::kEndA, front.a);
  const bool b = touches(Arrival::kEndB, front.b);
  return {a, b};
}

}  // namespace ondrax::membrane
