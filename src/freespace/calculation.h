#pragma once

#include <optional>

#include "core/model.h"
#include "freespace/formulas.h"
#include "freespace/panel.h"

// Single calculations by the chosen formula. None of them changes the model.

namespace ondrax::freespace {

// A case to be calculated.
struct Case {
  FormulaInput input;
  Real Q3;           // direction of the line of sight
  BodyState bodies;  // in the frame of the formula
};

// The body that the sweep option names moves at `fraction` of Vs and at the angle Q, in radians,
// to the line of sight. `bodies` are only shown.
struct SpeedAndAngle {
  Real fraction;
  Real Q;
  Real v0L0;
  Real Vs;
};
Case CaseFromSpeed(const SpeedAndAngle& typed, const BodyState& bodies, const Options& options);

// The speeds and angles follow from the scene: in the frame of one body where the formula asks for
// it, and with the source where it sent the signal if the options say so.
struct TypedScene {
  BodyState bodies;
  Real v0L0;
  Real Vs;
};
Case CaseFromScene(const TypedScene& typed, const Options& options, const Constants& constants);

// Shows the result in the fields and on the picture, or says why there is none and shows nothing.
std::optional<Refusal> Calculate(const Case& given, const Constants& constants, Panel& panel);

// Both bodies with the line of sight and their velocities.
void DrawCase(const Case& given, Real ML, Panel& panel);

}  // namespace ondrax::freespace
