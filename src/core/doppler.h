#pragma once

#include "base/readout.h"
#include "base/real.h"
#include "core/relativity.h"

// The Doppler formulas. Each gives the received frequency for the transmitter frequency v0. Their
// order of operations shows in the 15th digit, so it is not to be rearranged.

namespace ondrax {

// A motion as the signal meets it.
struct Motion {
  Real V;   // speed
  Real Q;   // angle between the velocity and the line of sight from source to receiver
  Real Vs;  // speed of the signal there

  // The velocity along the line of sight, as a fraction of the signal's.
  Real Radial() const { return Cos(Q) * V / Vs; }
  Real Factor() const { return 1 - Radial(); }
};

// (2): both bodies move through a medium at rest.
inline Real ClassicalDoppler(Real v0, const Motion& receiver, const Motion& source) {
  return v0 * receiver.Factor() / source.Factor();
}

// (4-5): formula (2) with both clocks slowed by their motion against the speed Vs.
inline Real RelativisticDoppler(Real v0, const Motion& receiver, const Motion& source, Real Vs) {
  return v0 * receiver.Factor() * LorentzRoot(source.V, Vs) / source.Factor() /
         LorentzRoot(receiver.V, Vs);
}

// (4-1): in the frame of the source. G is the Lorentz root of the relative motion.
inline Real SourceFrameDoppler(Real v0, const Motion& relative, Real G) {
  return v0 * relative.Factor() / G;
}

// (4-3): in the frame of the receiver.
inline Real ReceiverFrameDoppler(Real v0, const Motion& relative, Real G) {
  return v0 * G / (1 + relative.Radial());
}

// What a formula predicts for one period.
struct Prediction {
  Real vn;  // at its start
  Real vk;  // at its end

  Real vsr() const { return (vn + vk) / 2; }
};

struct PredictionReadout {
  Readout vn, vk, vsr;

  void operator=(const Prediction& prediction) {
    vn = prediction.vn;
    vk = prediction.vk;
    vsr = prediction.vsr();
  }
};

}  // namespace ondrax
