#pragma once

#include <string>

#include "core/model.h"
#include "freespace/panel.h"

// The graph of v/v0 against an angle or a speed. Nothing here changes the model.

namespace ondrax::freespace {

// An empty graph with the legend of the formulas' colours.
void ClearGraph(Real Mvv0, Panel& panel);

// The typed values that a curve holds fixed, but for the one it sweeps. Speeds have a sign.
struct CurveInput {
  Real Vs;
  Real Q;  // degrees
  Real V1, V2;
  Real v0L0;
};

// Plots the chosen formula in the picture's present scale and returns a list of every hundredth
// point.
std::string PlotFormulaCurve(const CurveInput& typed, const Model& m, Panel& panel);

// Plots the observed frequency of each received period and returns their list.
std::string PlotObservedPoints(const Model& m, Panel& panel);

// Marks the point whose x is an angle in degrees or V/Vs, as the sweep says, and whose y is v/v0.
void PlotTypedPoint(Vec values, Real Mvv0, Panel& panel);

}  // namespace ondrax::freespace
