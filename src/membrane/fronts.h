#pragma once

#include "core/model.h"

// Source and receiver are straight membranes, carried rigidly by their bodies. A front starts as a
// copy of the source's membrane and moves at Vs in the direction An; it is received when both its
// ends have touched the line of the receiver's membrane. Vs2 and Vs1 hold the tilts of the two
// membranes for each front; the normal of a membrane lies a quarter turn before its tilt.

namespace ondrax::membrane {

inline Segment Membrane(const Model& m, Ends ends) {
  return {m.Position(ends.a), m.Position(ends.b)};
}

inline Segment Front(const Model& m, int i) {
  return {m.FrontEnd(i, kSourceMembrane.a), m.FrontEnd(i, kSourceMembrane.b)};
}

// Where the two ends of front k met the receiver's membrane.
inline VecRef FirstTouch(Model& m, int k) { return m.ReceiverAt(k); }
inline VecRef SecondTouch(Model& m, int k) { return m.Reception(k); }

inline Real NormalOf(const Model& m, Real tilt) { return tilt - m.Pi / 2; }
inline Real TiltOf(const Model& m, Real normal) { return m.Pi / 2 + normal; }

void LayReceiverMembrane(Model& m, Vec centre, Real tilt);
void LaySourceMembrane(Model& m, Real normal);

// Sets the aim point, where a signal sent now will meet the receiver, and returns the way there.
Vec Aim(Model& m);

// Sends front i in a direction, from a membrane square to it.
void DirectFront(Model& m, int i, Real direction);

// Lays front i on the source's membrane.
void EmitFront(Model& m, int i);

// One time step of both bodies, their membranes and fronts 1..fronts.
void MoveScene(Model& m, int fronts);

// The ends of a front that have touched in one step.
struct Touches {
  bool a = false;
  bool b = false;
};

class TouchTest {
 public:
  // Tests the ends of front k that have not yet touched a membrane of this tilt, and advances
  // RecvState. The first touch goes to row k of Tn1, Xn1, Yn1 and the second to Tk1, Xk1, Yk1.
  Touches operator()(Model& m, int k, Real tilt);

 private:
  // Between the front's direction and the membrane's normal; it changes only from front to front.
  Real incidence_ = 0;
  Real cosine_ = 1;
};

}  // namespace ondrax::membrane
