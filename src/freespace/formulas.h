#pragma once

#include <variant>

#include "core/model.h"
#include "freespace/panel.h"

namespace ondrax::freespace {

struct FormulaInput {
  Real v0L0;         // the transmitter's frequency, or its wavelength
  Real Vs;           // speed of the signal
  Real V1, V2, V12;  // speeds of the receiver, of the source and between them
  Real Q1, Q2, Q12;  // the angles of these velocities to the line of sight
};

struct FormulaResult {
  Real v0;         // the transmitter's frequency
  Real v1;         // the received frequency, or its wavelength
  Real G, G1, G2;  // Lorentz roots of V12, V1 and V2
  Real dv1, dv2;   // the corrections of formula (3)
};

// Why a formula has no value.
enum class Refusal {
  kTooFast,    // a speed is not below the signal's
  kNoFormula,  // relativity is chosen, but none of its formulas
  kSingular,   // the denominator all but vanishes
};

// Evaluates the formula that the options choose.
std::variant<FormulaResult, Refusal> EvaluateDopplerFormula(const FormulaInput& in,
                                                            const Options& options, Real Pi);

// Shows v/v0, the shift, and where the bodies are.
void ShowFormulaResult(const FormulaInput& in, const FormulaResult& result, const BodyState& bodies,
                       Readouts& shown);

}  // namespace ondrax::freespace
