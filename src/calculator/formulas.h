#pragma once

#include "base/real.h"
#include "core/model.h"

// The formulas of the calculator. The signal here is light, of speed c = kSpeedOfLight, and b is a
// speed as a fraction of it.

namespace ondrax::calculator {

inline constexpr double kTera = 1e12;

// The centrifuge: one body circles the other, so the shift is of the second order in b.

enum class Theory { kQuadratic, kExact, kClassical };
enum class Rotor { kAbsorber, kEmitter };

struct Centrifuge {
  Theory theory = Theory::kQuadratic;
  Rotor rotor = Rotor::kAbsorber;
  Real Kp;  // the coefficient of b^2 in the quadratic theory
};

// dv/v at a speed in m/s.
Real RelativeShift(const Centrifuge& centrifuge, Real V);

// Two lasers, one along an ion beam and one against it; frequencies in Hz.
struct Lasers {
  Real vp;
  Real va;
};

// The frequencies that ions of speed VX, in m/s, see as v0 by formula (4-1).
Lasers TuneLasers(Real v0, Real VX);

// What those ions see by formula (2).
Lasers SeenByIons(const Lasers& lasers, Real VX);

// The frequencies that were measured for a beam of speed b, or `otherwise` if there are none.
Lasers MeasuredLasers(Real b, const Lasers& otherwise);

// An ion's kinetic energy in keV, its mass in kg and its speed b, each from the other two.
Real IonEnergy(Real m, Real b, const Constants& constants);
Real IonMass(Real keV, Real b, const Constants& constants);
Real IonSpeed(Real keV, Real m, const Constants& constants);

// A shifted spectral line.

enum class Spectrum { kWavelengths, kFrequencies };
enum class Mover { kSource, kReceiver };

struct LineShift {
  Spectrum spectrum = Spectrum::kWavelengths;
  Mover mover = Mover::kSource;
  Real v0L0;  // the line at rest, nm or THz
  Real dL;    // its shift, in the same unit
  Real Alfa;  // angle between the velocity and the line of sight, radians
};

// The speed b by formula (2).
Real SpeedFromShift(const LineShift& line);

}  // namespace ondrax::calculator
