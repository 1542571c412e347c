#pragma once

#include "core/doppler.h"
#include "core/model.h"
#include "medium/panel.h"

// In both experiments reception k goes to row k of the tables, and period i runs from reception i
// to reception i + 1. Tn1 holds its time on the frame's clock and Tk1 on the receiver's.

namespace ondrax::medium {

// How both bodies move against one signal.
struct Encounter {
  Motion receiver;
  Motion source;
};

// Reception k of the density run, where the signal has another speed at either end of its way.
inline Encounter RayEncounter(const Model& m, int k) {
  return {{m.V[kReceiver], m.Qn1[k], m.Vs1[k]}, {m.V[kSource], m.Qn2[k], m.Vs2[k]}};
}

inline Encounter FieldEncounter(const Model& m, int k) {
  return {{m.V[kReceiver], m.Qn1[k], m.Vs}, {m.V[kSource], m.Qn2[k], m.Vs}};
}

// Formula (2) or (4-5).
struct Doppler {
  Theory theory;
  Real v0;
  Real Vs;  // the speed against which moving clocks slow down

  Real operator()(const Encounter& at) const {
    return theory == Theory::kClassical ? ClassicalDoppler(v0, at.receiver, at.source)
                                        : RelativisticDoppler(v0, at.receiver, at.source, Vs);
  }
  Prediction operator()(const Encounter& start, const Encounter& end) const {
    return {(*this)(start), (*this)(end)};
  }
};

inline Real ObservedPeriod(const Model& m, int i) { return m.IntervalUpTo(i + 1); }

}  // namespace ondrax::medium
