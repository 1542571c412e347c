#pragma once

#include "base/host.h"
#include "core/model.h"
#include "medium/panel.h"

// Plots of v/v0 against an angle or against time, in the picture's present scale, for the
// experiment that `kod` names. By hand, each point is shown in the fields and followed by a
// question. Nothing here changes the model.

namespace ondrax::medium {

void PlotObservedPoints(const Model& m, Panel& panel, Host& host);

// A point for each period of a density run; a whole curve for the field experiment.
void PlotCalculated(const Model& m, Panel& panel, Host& host);

}  // namespace ondrax::medium
