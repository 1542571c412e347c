#pragma once

#include <optional>

#include "base/canvas.h"
#include "calculator/formulas.h"

namespace ondrax::calculator {

// The graph of dv/v against speed.
struct GraphScales {
  Real Vmax;    // the largest speed, m/s
  Real MV;      // m/s per grid unit
  Real dvvMax;  // the largest shift
  Real Mdvv;    // dv/v per grid unit
};

// Makes the sheet as large as the scales ask and rules it. A sheet that would be empty or too
// large is a Fault, which leaves the old one as it was.
void ShiftGraph(const GraphScales& scales, Canvas& sheet);

void PlotShiftCurve(const Centrifuge& centrifuge, const GraphScales& scales, Canvas& sheet);
void PlotShiftPoint(Real V, Real dvv, const GraphScales& scales, Canvas& sheet);

// The graph of the frequencies that the ions see, over v0, against their speed.
void BeamGraph(Canvas& sheet);

// Plots both frequencies and prints what follows from the speed at which they cross. Returns that
// speed as a fraction of light's, if there is one.
std::optional<Real> SearchBeamSpeed(Real v0, const Lasers& lasers, Canvas& sheet);

}  // namespace ondrax::calculator
