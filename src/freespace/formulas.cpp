#include "freespace/formulas.h"

#include <algorithm>

#include "core/doppler.h"

namespace ondrax::freespace {
namespace {

// The least Lorentz root and the least denominator that a formula works with.
constexpr double kTiny = 0.00001;

using Value = std::variant<Real, Refusal>;

Motion Receiver(const FormulaInput& in) { return {in.V1, in.Q1, in.Vs}; }
Motion Source(const FormulaInput& in) { return {in.V2, in.Q2, in.Vs}; }
Motion Relative(const FormulaInput& in) { return {in.V12, in.Q12, in.Vs}; }

// Formula (3) takes an angle beyond half a turn less half a turn, not mirrored.
Motion Folded(Motion motion, Real Pi) {
  motion.Q = Abs(motion.Q);
  if (motion.Q > Pi) motion.Q -= Pi;
  return motion;
}

// The velocity across the line of sight and along it. An obtuse angle goes by its supplement.
struct Components {
  Real across;
  Real along;
};

Components Resolve(const Motion& motion, Real Pi) {
  if (motion.Q <= Pi / 2) return {Sin(motion.Q) * motion.V, Cos(motion.Q) * motion.V};
  const Real supplement = Pi - motion.Q;
  return {Sin(supplement) * motion.V, -(Cos(supplement) * motion.V)};
}

// Each correction is what the signal's speed relative to a body adds to its radial part.

Real ExactReceiverCorrection(Real v0, const Motion& receiver, Real Pi) {
  const auto [across, along] = Resolve(receiver, Pi);
  const Real Vs1Rel = Sqrt(Square(across) + Square(receiver.Vs - along));
  return (Vs1Rel / receiver.Vs - 1 + receiver.Radial()) * v0;
}

Real ExactSourceCorrection(Real v0, const Motion& source, Real Pi) {
  const auto [across, along] = Resolve(source, Pi);
  const Real Vs2Rel = Sqrt(Square(source.Vs) - Square(across)) + along;
  return (Vs2Rel / source.Vs - 1 - source.Radial()) * v0;
}

// The correction for motion straight across the line of sight, scaled by the sine.
Real ApproximateCorrection(Real v0, const Motion& motion, Real relative_signal_speed) {
  return (relative_signal_speed / motion.Vs - 1) * v0 * Sin(motion.Q);
}

// (3): formula (2) with corrections for the transverse motion, which it leaves in `result`.
Real Lotvar(const FormulaInput& in, const Options& options, Real Pi, FormulaResult& result) {
  const Real v0 = result.v0;
  const Motion receiver = Folded(Receiver(in), Pi);
  const Motion source = Folded(Source(in), Pi);
  if (options.exact_corrections) {
    result.dv1 = ExactReceiverCorrection(v0, receiver, Pi);
    result.dv2 = ExactSourceCorrection(v0, source, Pi);
  } else {
    result.dv1 = ApproximateCorrection(v0, receiver, Sqrt(Square(in.V1) + Square(in.Vs)));
    result.dv2 = ApproximateCorrection(v0, source, Sqrt(Square(in.Vs) - Square(in.V2)));
  }
  if (options.variant == LotvarVariant::k31) {
    return ClassicalDoppler(v0, Receiver(in), Source(in)) + result.dv2 + result.dv1;
  }
  return ClassicalDoppler(v0 + result.dv2, Receiver(in), Source(in)) + result.dv1;
}

Value SpecialRelativity(const FormulaInput& in, StoFormula formula, const FormulaResult& known) {
  const Motion relative = Relative(in);
  switch (formula) {
    case StoFormula::k41:
      return SourceFrameDoppler(known.v0, relative, known.G);
    case StoFormula::k42:
      if (Abs(relative.Factor()) <= kTiny) return Refusal::kSingular;
      return known.v0 * known.G / relative.Factor();
    case StoFormula::k43:
      if (Abs(1 + relative.Radial()) <= kTiny) return Refusal::kSingular;
      return ReceiverFrameDoppler(known.v0, relative, known.G);
    case StoFormula::k45:
      if (Abs(Source(in).Factor()) <= kTiny) return Refusal::kSingular;
      // Not RelativisticDoppler: here G1 has a floor, and v0 is slowed first.
      return ClassicalDoppler(known.v0 * known.G2, Receiver(in), Source(in)) / known.G1;
    case StoFormula::kNone:
      break;
  }
  return Refusal::kNoFormula;
}

Value Frequency(const FormulaInput& in, const Options& options, Real Pi, FormulaResult& result) {
  switch (options.theory) {
    case Theory::kLorentz:
      return ClassicalDoppler(result.v0, Receiver(in), Source(in));
    case Theory::kLotvar:
      return Lotvar(in, options, Pi, result);
    case Theory::kKto:
      return result.v0 * Relative(in).Factor();
    case Theory::kSto:
      break;
  }
  return SpecialRelativity(in, options.sto, result);
}

}  // namespace

std::variant<FormulaResult, Refusal> EvaluateDopplerFormula(const FormulaInput& in,
                                                            const Options& options, Real Pi) {
  FormulaResult result;
  result.v0 = options.wavelengths ? in.Vs / in.v0L0 : in.v0L0;
  if (std::max({Abs(in.V1), Abs(in.V2), Abs(in.V12)}) >= in.Vs) return Refusal::kTooFast;

  result.G = std::max<Real>(LorentzRoot(in.V12, in.Vs), kTiny);
  result.G1 = std::max<Real>(LorentzRoot(in.V1, in.Vs), kTiny);
  result.G2 = LorentzRoot(in.V2, in.Vs);
  const Value value = Frequency(in, options, Pi, result);
  if (const auto* refusal = std::get_if<Refusal>(&value)) return *refusal;

  const Real frequency = std::get<Real>(value);
  result.v1 = options.wavelengths ? in.Vs / frequency : frequency;
  return result;
}

void ShowFormulaResult(const FormulaInput& in, const FormulaResult& result, const BodyState& bodies,
                       Readouts& shown) {
  const Real ratio = result.v1 / in.v0L0;
  shown.ratio = ratio;
  shown.shift = in.v0L0 * (ratio - 1);
  shown.receiver = bodies.Position(kReceiver);
  shown.source = bodies.Position(kSource);
  shown.R = Length(bodies.Position(kReceiver) - bodies.Position(kSource));
}

}  // namespace ondrax::freespace
