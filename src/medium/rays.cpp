/*
 * Divides the typed cone into Nray equal steps and the height between the bodies into Np layers,
 * then lays each ray at the source in its own direction.
 */
#include "medium/rays.h"

namespace ondrax::medium {

void ShapeMedium(Model& m, const Cone& cone) {
  // The first ray's angle to the vertical: a mean of 90 degrees and an opening of 20 give -10.
  m.Tmp1 = m.Pi / 2 - cone.mean - cone.opening / 2;
  m.Tmp2 = cone.opening / m.Nray;
  m.Asr = (m.Y[kReceiver] - m.Y[kSource]) / m.Np;
  m.Y2iso = m.Y[kSource];
}

void SizeRayTables(Model& m) {
  constexpr int kMostRays = 1'000'000;
  if (m.Nray > kMostRays) Raise("too many rays");
  for (auto* table : {&m.An, &m.RayX, &m.RayY, &m.RaySin, &m.Pray}) table->Size(m.Nray);
  m.RayDir.Size(m.Nray);
}

void EmitRayFan(Model& m, DensityLaw law) {
  const Real first_density = LayerDensity({law, m.Np, m.Kp}, 1);
  for (int j = 0; j <= m.Nray; ++j) {
    m.An[j] = j * m.Tmp2 + m.Tmp1;
    m.RaySin[j] = Sin(m.An[j]);
    m.RayTip(j) = m.Position(kSource);
    m.RayDir[j] = 1;
    m.Pray[j] = first_density;
  }
}

}  // namespace ondrax::medium
