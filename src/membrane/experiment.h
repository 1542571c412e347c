#pragma once

#include "core/doppler.h"
#include "core/run_control.h"
#include "membrane/panel.h"

// The membrane run. The reception of front k, the mean of its two touches, goes to row k - 1 of
// Tk1, Xk1, Yk1, Qn1 and Qn2, and its line of sight to row k of Q3r. Period i runs from the
// reception of front i to that of front i + 1.

namespace ondrax::membrane {

void RunMembraneExperiment(const Lab& lab, Panel& panel);

inline int CompletePeriods(const Model& m) { return m.PeriodNo - 2; }

// By formula (2).
Prediction Predict(const Model& m, int i);

}  // namespace ondrax::membrane
