#pragma once

#include "core/run_control.h"
#include "medium/panel.h"

// The density experiment. At the start of each period the source sends a fan of rays through the
// layers; the period is received when two neighbouring rays pass the receiver. One fan exists at a
// time.

namespace ondrax::medium {

// Expects the medium to be shaped. Gives false, and starts nothing, unless the source moves toward
// +x: the emissions are timed by its x.
bool SetUpDensityExperiment(Model& m, Panel& panel);

void RunDensityExperiment(const Lab& lab, Panel& panel);

// A run in a medium at rest leaves its results in the moving frame, for the report, the graphs and
// the data file; it cannot be resumed after that.
void ConcludeDensityRun(Model& m, Treatment treatment);

}  // namespace ondrax::medium
