/*
 * Evaluates the calculator's formulas from their arguments alone, with no stored state. Speeds
 * enter either in m/s or as a fraction b of light's. Inputs without a finite answer, such as a
 * zero mass in IonSpeed or the root of a negative number, end in a Fault through Real.
 */
#include "calculator/formulas.h"

#include "core/relativity.h"

namespace ondrax::calculator {
namespace {

constexpr double c = kSpeedOfLight;

Real Joules(Real keV, const Constants& constants) { return keV * constants.eV * 1000; }

}  // namespace

Real RelativeShift(const Centrifuge& centrifuge, Real V) {
  const bool absorber = centrifuge.rotor == Rotor::kAbsorber;
  if (centrifuge.theory == Theory::kQuadratic) {
    const Real dvv = Square(V / c) * centrifuge.Kp;
    return absorber ? dvv : -dvv;
  }
  if (centrifuge.theory == Theory::kExact) {
    const Real G = LorentzRoot(V, c);
    return (absorber ? 1 / G : G) - 1;
  }
  // At V = 0.6 c the absorber gives sqrt(1.36) - 1 = 0.166 and the emitter 0.8 - 1 = -0.2.
  const Real VsvRel = Sqrt(absorber ? Square(c) + Square(V) : Square(c) - Square(V));
  return VsvRel / c - 1;
}

Lasers TuneLasers(Real v0, Real VX) {
  // For VX = 0.6 c, G is 0.8 and the lasers get 2 v0 and 0.5 v0. SeenByIons then gives 0.8 v0 for
  // both, so their curves cross at VX.
  const Real G = Sqrt(1 - Square(VX) / Square(c));
  return {(VX / c + 1) * v0 / G, (1 - VX / c) * v0 / G};
}

Lasers SeenByIons(const Lasers& lasers, Real VX) {
  return {(1 - VX / c) * lasers.vp, (VX / c + 1) * lasers.va};
}

Lasers MeasuredLasers(Real b, const Lasers& otherwise) {
  struct Measurement {
    double b;
    double vp;  // THz
    double va;
  };
  constexpr Measurement kMeasurements[] = {
      {0.338, 777.21, 384.226}, {0.064, 582.49, 512.671}, {0.03, 563.209, 530.222}};
  for (const Measurement& measured : kMeasurements) {
    // Exact equality works because a typed 0,338 parses to the same double as the literal; a speed
    // that is merely close falls through.
    if (b == measured.b) return {measured.vp * kTera, measured.va * kTera};
  }
  return otherwise;
}

Real IonEnergy(Real m, Real b, const Constants& constants) {
  const Real V = b * c;
  return V * (m * V) / 2 / constants.eV / 1000;
}

Real IonMass(Real keV, Real b, const Constants& constants) {
  const Real V = b * c;
  return Joules(keV, constants) * 2 / V / V;
}

Real IonSpeed(Real keV, Real m, const Constants& constants) {
  return Sqrt(Joules(keV, constants) * 2 / m) / c;
}

Real SpeedFromShift(const LineShift& line) {
  // Only the ratio of the two frequencies matters, so their unit does not.
  const bool wavelengths = line.spectrum == Spectrum::kWavelengths;
  const Real v0 = wavelengths ? kTera * c / line.v0L0 : kTera * line.v0L0;
  const Real v1 = wavelengths ? kTera * c / (line.v0L0 + line.dL) : kTera * line.dL + v0;
  // With 656.28 nm and a shift of 10 nm at angle 0, a source gives 1 - 666.28 / 656.28 = -0.0152
  // and a receiver 1 - 656.28 / 666.28 = 0.0150.
  return (1 - (line.mover == Mover::kSource ? v0 / v1 : v1 / v0)) / Cos(line.Alfa);
}

}  // namespace ondrax::calculator
