#pragma once

#include <string>

#include "base/canvas.h"
#include "core/model.h"

// v/v0 of each complete period against its real observation angle, in the picture's present scale.

namespace ondrax::membrane {

// Returns the list of the points.
std::string PlotObservedPoints(const Model& m, Canvas& canvas);

void PlotCalculatedPoints(const Model& m, Canvas& canvas);

}  // namespace ondrax::membrane
