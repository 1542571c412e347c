#pragma once

#include "core/model.h"
#include "core/relativity.h"
#include "medium/panel.h"

namespace ondrax::medium {

// Takes the typed scene into the frame in which the experiment is computed, and returns the times
// that this frame gives to the start of both bodies.
EventTimes EnterFrame(Model& m, Treatment treatment);

// Sets kT1, kT2 and kTiso for a scene that has entered its frame.
void SetClockRates(Model& m, Treatment treatment);

// How fast the frame of the picture moves along x in the frame of the computation.
inline Real Drift(const Model& m, Treatment treatment) {
  return treatment == Treatment::kMediumAtRest ? m.VXiso : 0;
}

inline Vec IsoVelocity(const Model& m, int body, Treatment treatment) {
  return {m.VX[body] - Drift(m, treatment), m.VY[body]};
}

inline Vec IsoEmission(const Model& m, int i) { return {m.X[kIsoEmission + i], m.Yn2[i]}; }

void ShowIsoVelocities(const Model& m, Treatment treatment, Readouts& shown);

// The last step of every set-up: from here on the model is this experiment's, ready to run.
void Commence(Model& m, int kod);

}  // namespace ondrax::medium
