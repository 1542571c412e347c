#pragma once

#include "core/run_control.h"
#include "medium/panel.h"
#include "medium/rays.h"

// Finds the transmitter period T00 as the time that one fan of rays takes to reach the receiver.
// A search cannot be resumed.

namespace ondrax::medium {

void SetUpPeriodSearch(Model& m, const Cone& cone, Panel& panel);
void RunPeriodSearch(const Lab& lab, Panel& panel);

}  // namespace ondrax::medium
