#pragma once

#include "core/run_control.h"
#include "medium/panel.h"

// The Lienard-Wiechert experiment. The source carries a charge q = sin(Omega T) + 2, whose field at
// a distance R and an angle Q to its velocity is
//
//   E = (1 - b^2) (Kp q / R^2) / (1 - b^2 sin^2 Q)^1.5,   b = V / Vs.
//
// Each maximum of E at the receiver starts a received period. Row 0 of the tables holds the start.

namespace ondrax::medium {

// Where and when the field that leaves the source now is observed.
struct Observation {
  Vec point;
  Real delay;
  Vec sight;  // from the source to that point
};

Observation ObserveField(const Body& receiver, Vec source, Real Vs, Retardation retardation);

// In the classical theory the medium always moves with the frame.
void SetUpFieldExperiment(Model& m, Panel& panel);

void RunFieldMaximaExperiment(const Lab& lab, Panel& panel);

}  // namespace ondrax::medium
