#pragma once

#include <cstdint>
#include <optional>

#include "core/model.h"
#include "medium/panel.h"

// The medium is a stack of horizontal layers, numbered upward from the source's height. A signal
// is a fan of rays; in a layer of density P a ray moves at Vs0 / P, and from layer to layer it
// keeps P sin(angle to the vertical), or is turned back where it cannot.

namespace ondrax::medium {

struct Layers {
  DensityLaw law;
  int Np;
  Real Kp;
};

inline Real LayerDensity(const Layers& layers, Real N) {
  const bool rising = layers.law == DensityLaw::kRising || layers.law == DensityLaw::kRisingSquared;
  const bool linear = layers.law == DensityLaw::kRising || layers.law == DensityLaw::kFalling;
  const Real depth = rising ? N - 1 : layers.Np - N;
  return 1 + layers.Kp * (linear ? depth : Square(depth));
}

inline std::int64_t LayerNumber(const MediumState& m, Real y) {
  return std::int64_t{FixToCount((y - m.Y2iso) / m.Asr)} + 1;
}

// The fan as it is typed, in radians; its mean direction is counted from +x.
struct Cone {
  Real opening;
  Real mean;
};

// Sets the directions of the rays, and the layers between the present heights of the bodies.
void ShapeMedium(Model& m, const Cone& cone);

// Makes room for rays 0..Nray. More than a million are a Fault.
void SizeRayTables(Model& m);

// The work of a time step, in simple steps. It goes by the tables, since Nray may be any number
// that was typed and then refused.
inline int FanCost(const Model& m) { return 1 + (m.RayX.last() + 1); }

// Lays the whole fan at the source.
void EmitRayFan(Model& m, DensityLaw law);

struct RayRules {
  DensityLaw law;
  int spare_layers;  // a ray freezes so many layers above the top one
  double tolerance;  // a smaller change of density does not bend it
};

struct RayStep {
  Segment path;
  Real Vs;  // the speed in its layer
  bool in_first_layer;
};

// Moves ray j by one time step, unless it is frozen. The step takes the density of the layer that
// it starts in, so a ray bends one step after it has crossed a boundary.
[[gnu::always_inline]] inline std::optional<RayStep> AdvanceRay(Model& m, int j,
                                                                const RayRules& rules) {
  constexpr double kLeastDensity = 0.1;
  const Vec from = m.RayTip(j);
  const std::int64_t N = LayerNumber(m, from.y);
  if (N - rules.spare_layers > m.Np) return std::nullopt;
  const Real P = LayerDensity({rules.law, m.Np, m.Kp}, static_cast<double>(N));
  if (P < kLeastDensity) return std::nullopt;

  Real& sine = m.RaySin[j];
  Real& previous = m.Pray[j];
  if (Abs(previous - P) > rules.tolerance) {
    if (P > previous || P / previous > Abs(sine)) {
      sine = sine * previous / P;
    } else if (P / previous < Abs(sine)) {
      m.RayDir[j] = -1;
    }
  }
  previous = P;

  const Real Vs = m.Vs0 / P;
  const Real R = Vs * m.TimeStep;
  const Vec to{R * sine + from.x, m.RayDir[j] * R * Sqrt(1 - Square(sine)) + from.y};
  m.RayTip(j) = to;
  return RayStep{{from, to}, Vs, N == 1};
}

// Whether the receiver's x lies between the tips of ray j and its left neighbour.
inline bool Straddles(const Model& m, int j) {
  return j > 0 && m.RayX[j] > m.X[kReceiver] && m.RayX[j - 1] < m.X[kReceiver];
}

inline bool IsAboveReceiver(const Model& m, int j) { return m.RayY[j] > m.Y[kReceiver]; }

}  // namespace ondrax::medium
