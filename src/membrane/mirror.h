#pragma once

#include "core/run_control.h"
#include "membrane/panel.h"

// The mirror run. The two ends of the first front touch the moving mirror at different times, so
// the line between the touches has another tilt, Alfa, than the mirror. The run ends by drawing the
// ray reflected at either tilt.

namespace ondrax::membrane {

void RunMirrorExperiment(const Lab& lab, Panel& panel);

}  // namespace ondrax::membrane
