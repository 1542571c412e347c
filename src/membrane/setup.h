#pragma once

#include "core/model.h"
#include "membrane/panel.h"

namespace ondrax::membrane {

// Turns the source's membrane so that its first front meets the moving receiver, and shows the
// tilts and the travel time.
void AimSourceMembrane(Model& m, Panel& panel);

// Prepares either experiment. The membranes get the typed tilts A1 and A2, even if the first front
// is then aimed elsewhere.
void SetUpMembraneExperiment(Model& m, Panel& panel);

}  // namespace ondrax::membrane
