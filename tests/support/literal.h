#pragma once

#include <array>

// The four runs written out in bare doubles, with nothing checked, cached or deferred, and sharing
// no code with the program. The tests demand the same bits from the program; the benchmark times
// them as the bare arithmetic.

namespace ondrax::testing::literal {

struct Scene {
  double X1, Y1, VX1, VY1;
  double X2, Y2, VX2, VY2;
  double Vs = 20;
  double T00 = 5;
  double TimeStep = 1e-3;
};

// What a complete run records, in the rows in which the program does.
struct Results {
  std::array<double, 22> Tk1{}, Xk1{}, Qn1{}, Qn2{}, Vs1{}, Vs2{};
  double T = 0;
};

// The bodies are given at time T00. The source moves toward +x.
Results CircularFronts(const Scene& scene);

// Classical, in a medium at rest of density 1 + Kp (100 - N), with the default fan.
Results RayFans(const Scene& scene, double Kp, double VXiso);

// Classical, with the real delay.
Results FieldMaxima(const Scene& scene);

// With the default membranes, aimed and tracking.
Results PlaneFronts(const Scene& scene);

}  // namespace ondrax::testing::literal
