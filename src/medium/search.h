#pragma once

#include "core/run_control.h"
#include "medium/panel.h"
#include "medium/rays.h"

// Finds the transmitter period T00 as the time that one fan of rays takes to reach the receiver.
// A search cannot be resumed.

namespace ondrax::medium {

// The set-up in two steps: the scene is taken into its frame and shown, then the fan is laid there.
void EnterSearchFrame(Model& m, Panel& panel);
void LaySearchFan(Model& m, const Cone& cone, DensityLaw law);

void RunPeriodSearch(const Lab& lab, Panel& panel);

}  // namespace ondrax::medium
