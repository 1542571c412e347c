/*
 * Moves rays step by step through a layered medium and checks refraction, total reflection and the
 * halt of a ray that cannot go on. Fan prepares the Model by sizing the tables, shaping the medium
 * and emitting the rays, in that order. AdvanceRay then moves one ray by one time step and gives
 * its path, or nothing once the ray is frozen.
 */
#include "medium/rays.h"

#include <gtest/gtest.h>

namespace ondrax::medium {
namespace {

// Rays at 0, 20, 40, 60 and 80 degrees to the vertical, in ten layers of a metre.
Model Fan(DensityLaw law, Real Kp) {
  Model m;
  m.Y[kReceiver] = 10;
  m.Np = 10;
  m.Kp = Kp;
  m.Nray = 4;
  m.Vs0 = 20;
  m.TimeStep = 1e-3;
  SizeRayTables(m);
  // A mean of 50 and an opening of 80 span elevations from 10 to 90 degrees, which are 80 to 0
  // from the vertical.
  ShapeMedium(m, {.opening = 80 / m.DegPerRad, .mean = 50 / m.DegPerRad});
  EmitRayFan(m, law);
  return m;
}

TEST(Rays, KeepDensityTimesSineAndTurnBackPastTheCriticalAngle) {
  const struct {
    DensityLaw law;
    double Kp, bottom, top;  // the densities of layers 1 and 10
  } cases[] = {{DensityLaw::kRising, 0.1, 1, 1.9},
               {DensityLaw::kRisingSquared, 0.01, 1, 1.81},
               {DensityLaw::kFalling, 0.1, 1.9, 1},
               {DensityLaw::kFallingSquared, 0.005, 1.405, 1}};
  for (const auto& [law, Kp, bottom, top] : cases) {
    Model m = Fan(law, Kp);
    for (int j = 0; j <= m.Nray; ++j) {
      const double invariant = bottom * std::sin(j * M_PI / 9);
      Real speed;
      while (m.RayY[j] < 10 && m.RayDir[j] == 1) {
        const Segment path = AdvanceRay(m, j, {law, 10, 0})->path;
        speed = Length(path.b - path.a) / m.TimeStep;
        if (m.RayDir[j] == -1) break;
        // The density is 20 / speed and the sine is the sideways part of the speed over the whole,
        // so the product is the invariant of Snell's law.
        ASSERT_NEAR((20 / speed * (path.b.x - path.a.x) / m.TimeStep / speed).value(), invariant,
                    1e-9);
      }
      // Where the density falls from 1.9 to 1, ray 2 has 1.9 * sin 40 = 1.22 and turns back, while
      // ray 1 has 0.65 and passes.
      EXPECT_EQ(m.RayDir[j], invariant > top ? -1 : 1) << Kp << " ray " << j;
      if (m.RayDir[j] == -1) continue;
      EXPECT_NEAR(speed.value(), 20 / top, 1e-9);
    }
  }
}

TEST(Rays, FreezeFarAboveTheMediumAndInTooThinALayer) {
  // With Kp = -0.2 the density of layer 6 is 1 - 0.2 * 5 = 0, so the ray stops below it, at height
  // 5.
  for (const auto& [Kp, height] : {std::pair{0.0, 13}, std::pair{-0.2, 5}}) {
    Model m = Fan(DensityLaw::kRising, Kp);
    while (AdvanceRay(m, 0, {DensityLaw::kRising, 3, 0})) ASSERT_LT(m.RayY[0], 20);
    EXPECT_EQ(Fix(m.RayY[0]), height);
  }
}

}  // namespace
}  // namespace ondrax::medium
