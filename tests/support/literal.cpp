/*
 * Computes four simulations of a moving source (X2, Y2) and receiver (X1, Y1) in plain doubles.
 * Each run copies the scene, advances it by TimeStep and records time, place and angles until
 * twenty receptions are in. The small helpers supply angles, travel times and emission points. The
 * results are compared bit for bit, so regrouping an expression, even into an algebraically equal
 * one, can break a test.
 */
#include "support/literal.h"

#include <cmath>
#include <vector>

namespace ondrax::testing::literal {
namespace {

constexpr double Pi = 3.14159265358979;
constexpr double DegPerRad = 180 / Pi;

// The angle of (x, y), counted from +x through a full turn. atan covers only the right half-plane,
// so the other quadrants are shifted: in degrees (-1, 1) gives -45 + 180 = 135 and (1, -1) gives
// -45 + 360 = 315. A zero vector gives 0.
double Direction(double x, double y, double per_radian, double half_turn) {
  if (x == 0) return y == 0 ? 0 : (y < 0 ? half_turn * 3 / 2 : half_turn / 2);
  const double angle = std::atan(y / x) * per_radian;
  return x < 0 ? angle + half_turn : (y < 0 ? angle + 2 * half_turn : angle);
}
double Deg(double x, double y) { return Direction(x, y, DegPerRad, 180); }
double Rad(double x, double y) { return Direction(x, y, 1, Pi); }
double Norm(double x, double y) { return std::sqrt(x * x + y * y); }

// For a receiver slower than the signal.
double TravelTime(const Scene& s) {
  const double dX = s.X1 - s.X2;
  const double dY = s.Y1 - s.Y2;
  // Solves |d + t v| = Vs t for t. A receiver slower than the signal makes a negative, so the
  // roots have opposite signs and the one that is not negative is wanted. At rest 100 away with Vs
  // = 20, a is -400 and root 4000: r2 is -5, so the other root, 5, is returned.
  const double a = (s.VX1 * s.VX1 + s.VY1 * s.VY1) - s.Vs * s.Vs;
  const double b = 2 * dX * s.VX1 + 2 * dY * s.VY1;
  const double root = std::sqrt(b * b - 4 * a * (dX * dX + dY * dY));
  const double r2 = (-b + root) / 2 / a;
  return r2 >= 0 ? r2 : (-b - root) / 2 / a;
}

void Move(Scene& s, double time) {
  s.X1 += time * s.VX1;
  s.Y1 += time * s.VY1;
  s.X2 += time * s.VX2;
  s.Y2 += time * s.VY2;
}

struct Point {
  double x = 0;
  double y = 0;
};

// Where the source stands when front k leaves, one front per T00: k = 1 gives the start itself, k
// = 3 the place two periods on.
Point Emission(const Scene& start, int k) {
  return {(k - 1) * start.T00 * start.VX2 + start.X2, (k - 1) * start.T00 * start.VY2 + start.Y2};
}

struct Ray {
  Point tip;
  double sine, density, Q3r, Vray1;
  int direction;
};

void Refract(Ray& ray, double P) {
  if (ray.density < P || (ray.density > P && P / ray.density > std::abs(ray.sine))) {
    ray.sine = ray.sine * ray.density / P;
  } else if (ray.density > P && P / ray.density < std::abs(ray.sine)) {
    ray.direction = -1;
  }
  ray.density = P;
}

struct Stick {
  Point a;
  Point b;

  void Move(double step, double vx, double vy) {
    a = {a.x + step * vx, a.y + step * vy};
    b = {b.x + step * vx, b.y + step * vy};
  }
};

// A stick centred on (x, y) whose normal points along d: with d = 0 it stands upright, a above and
// b below.
Stick Lay(double x, double y, double length, double d) {
  return {{x - length * std::sin(d) / 2, length * std::cos(d) / 2 + y},
          {length * std::sin(d) / 2 + x, y - length * std::cos(d) / 2}};
}

// Aims from the source at where the receiver will be when a signal sent now arrives, not at where
// it is.
double AimAt(const Scene& s) {
  const double t = TravelTime(s);
  return Rad(t * s.VX1 + s.X1 - s.X2, t * s.VY1 + s.Y1 - s.Y2);
}

}  // namespace

Results CircularFronts(const Scene& scene) {
  Results r;
  Scene s = scene;
  // The scene is given at T00, so both bodies go back one period to where the first front leaves
  // at time zero.
  Move(s, -s.T00);
  const Scene start = s;
  for (int k = 1; k <= 20; ++k) {
    const Point from = Emission(start, k);
    for (double Rf = 0, R = 0; !(Rf > R);) {
      r.T += s.TimeStep;
      Move(s, s.TimeStep);
      R = Norm(s.X1 - from.x, s.Y1 - from.y);
      // Until the source, moving toward +x, reaches the emission point, the radius restarts from
      // zero at each step. After that it grows by Vs * TimeStep, 0.02 with the defaults.
      if (from.x > s.X2) Rf = 0;
      Rf += s.TimeStep * s.Vs;
    }
    // Times and places fill rows 0 to 19, the angles rows 1 to 20.
    r.Tk1[k - 1] = r.T;
    r.Xk1[k - 1] = s.X1;
    r.Qn1[k] = Deg(s.VX1, s.VY1) - Deg(s.X1 - from.x, s.Y1 - from.y);
    r.Qn2[k] = Deg(s.VX2, s.VY2) - Deg(s.X1 - from.x, s.Y1 - from.y);
  }
  return r;
}

Results RayFans(const Scene& scene, double Kp, double VXiso) {
  constexpr int Np = 100;
  constexpr int Nray = 500;
  constexpr double kFirst = Pi / 2 - 90 / DegPerRad - 160 / DegPerRad / 2;
  constexpr double kBetween = 160 / DegPerRad / Nray;
  const double thickness = (scene.Y1 - scene.Y2) / Np;
  Results r;
  Scene s = scene;
  std::vector<Ray> rays(Nray + 1);
  const auto emit = [&] {
    for (int j = 0; j <= Nray; ++j) {
      const double An = j * kBetween + kFirst;
      // The sine is taken from the vertical, and the density is that of layer 1. Vray1 is carried
      // over from the previous fan until the new ray has moved in layer 1.
      rays[j] = {{s.X2, s.Y2}, std::sin(An), 1 + Kp * (Np - 1), An, rays[j].Vray1, 1};
    }
  };
  emit();

  double A1 = 0;
  for (int k = 1; k <= 20;) {
    r.T += s.TimeStep;
    Move(s, s.TimeStep);
    const double due = Emission(scene, k).x;
    if (s.X2 < due) continue;
    // The window is a little wider than one step: a source that lands exactly on the point is one
    // full step past it next time and still starts the fan.
    if (s.X2 > due && due + 1.01 * s.TimeStep * s.VX2 > s.X2) emit();

    for (int j = 0; j <= Nray; ++j) {
      Ray& ray = rays[j];
      const int N = static_cast<int>((ray.tip.y - scene.Y2) / thickness) + 1;
      const double P = 1 + Kp * (Np - N);
      // Rays far above the receiver, or in a medium too thin, stay where they are.
      if (N > Np + 20 || P < 0.1) continue;
      Refract(ray, P);
      const double Vs = s.Vs / P;
      const double R = Vs * s.TimeStep;
      const Point old = ray.tip;
      ray.tip = {R * ray.sine + old.x,
                 ray.direction * R * std::sqrt(1 - ray.sine * ray.sine) + old.y};
      const double heading = Rad(ray.tip.x - old.x, ray.tip.y - old.y);
      const Point seen{Vs * std::cos(heading) - VXiso, Vs * std::sin(heading)};
      const double Vray = Norm(seen.x, seen.y);
      const double A2 = Rad(seen.x, seen.y);
      if (N == 1) {
        ray.Q3r = Pi / 2 - A2;
        ray.Vray1 = Vray;
      }
      // Averages the directions of this ray and the last one moved. A1 must be updated before the
      // tests below skip the ray.
      const double sight = (A1 + A2) / 2;
      A1 = A2;
      // A reception: the receiver lies between two neighbouring tips in x, and at least one tip is
      // above it.
      if (j == 0 || !(rays[j - 1].tip.x < s.X1 && ray.tip.x > s.X1)) continue;
      if (!(rays[j - 1].tip.y > s.Y1 || ray.tip.y > s.Y1)) continue;

      r.Tk1[k] = r.T;
      r.Xk1[k] = s.X1 - VXiso * r.T;
      r.Vs1[k] = Vray;
      r.Vs2[k] = ray.Vray1;
      r.Qn1[k] = Rad(s.VX1 - VXiso, s.VY1) - sight;
      r.Qn2[k] = Rad(s.VX2 - VXiso, s.VY2) - (Pi / 2 - ray.Q3r + kBetween / 2);
      ++k;
      break;
    }
  }
  return r;
}

Results FieldMaxima(const Scene& scene) {
  Results r;
  Scene s = scene;
  const double Omega = 2 * Pi * (1 / s.T00);
  const double Q1 = Deg(s.VX1, s.VY1) / DegPerRad;
  const double Q2 = Deg(s.VX2, s.VY2) / DegPerRad;
  double previous = 0;
  bool falling = false;
  for (int k = 0; k < 20;) {
    r.T += s.TimeStep;
    Move(s, s.TimeStep);
    const double V = Norm(s.VX2, s.VY2);
    const double t = TravelTime(s);
    const Point seen{t * s.VX1 + s.X1, t * s.VY1 + s.Y1};
    const double R = Norm(seen.x - s.X2, seen.y - s.Y2);
    const double Q3 = Deg(seen.x - s.X2, seen.y - s.Y2) / DegPerRad;
    const double sine = std::sin(Q2 - Q3);
    // The field of a uniformly moving charge, whose strength swings between 2000 and 6000.
    const double E = (1 - V * V / (s.Vs * s.Vs)) * ((std::sin(r.T * Omega) + 2) * 2000 / (R * R)) /
                     std::pow(1 - sine * sine * (V * V) / (s.Vs * s.Vs), 1.5);
    // A maximum shows one step late, at the first smaller value. For 5, 6, 6, 5.9, 5.8 only 5.9 is
    // recorded; the flag holds until the field rises again.
    if (E < previous && !falling) {
      falling = true;
      r.Tk1[++k] = r.T + t;
      r.Xk1[k] = seen.x;
      r.Qn1[k] = Q1 - Q3;
      r.Qn2[k] = Q2 - Q3;
    }
    if (E > previous) falling = false;
    previous = E;
  }
  return r;
}

Results PlaneFronts(const Scene& scene) {
  constexpr double L1 = 40;
  constexpr double L2 = 20;
  struct Front {
    Stick ends;
    double An, VX, VY;
  };
  struct Touch {
    Point place;
    double time = 0;
  };
  Results r;
  Scene s = scene;
  // Fronts count from 1 to 20, but after the last reception fronts[21] is still read.
  std::array<Front, 22> fronts{};
  int Nf = 0;
  const auto emit = [&](double normal) {
    // The normal sets only the tilt; the velocity follows the exact aim, even for the first front,
    // which is laid at the rounded angle.
    const double An = AimAt(s);
    fronts[++Nf] = {Lay(s.X2, s.Y2, L2, normal), An, s.Vs * std::cos(An), s.Vs * std::sin(An)};
  };
  // The membranes start at the tilt that the aiming button wrote, rounded to 15 digits.
  const double typed = std::round((Pi / 2 + AimAt(s)) * DegPerRad * 1e12) / 1e12 / DegPerRad;
  emit(typed - Pi / 2);
  Stick membrane = Lay(s.X1, s.Y1, L1, typed - Pi / 2);

  Touch a, b;
  for (int k = 1; k <= 20;) {
    r.T += s.TimeStep;
    Move(s, s.TimeStep);
    membrane.Move(s.TimeStep, s.VX1, s.VY1);
    for (int i = 1; i <= Nf; ++i) fronts[i].ends.Move(s.TimeStep, fronts[i].VX, fronts[i].VY);

    const double V12 = s.Vs * std::cos(Pi / 2 + fronts[k].An - Pi / 2 - fronts[k].An);
    const auto test = [&](Touch& touch, Point p) {
      const auto [c, d] = membrane;
      if (touch.time > 0) return;
      // The distance from p to the membrane's line, times L1. An end touches when it is within one
      // step's travel, and only its first touch is kept; time 0 means none yet.
      const double gap = std::abs((d.y - c.y) * p.x - (d.x - c.x) * p.y + d.x * c.y - d.y * c.x);
      if (V12 * s.TimeStep > gap / L1) touch = {p, r.T};
    };
    test(a, fronts[k].ends.a);
    test(b, fronts[k].ends.b);
    if (a.time > 0 && b.time > 0) {
      r.Tk1[k - 1] = (a.time + b.time) / 2;
      r.Xk1[k - 1] = (a.place.x + b.place.x) / 2;
      const Point from = Emission(scene, k);
      const double sight = Rad(r.Xk1[k - 1] - from.x, (a.place.y + b.place.y) / 2 - from.y);
      r.Qn1[k - 1] = Rad(s.VX1, s.VY1) - sight;
      r.Qn2[k - 1] = Rad(s.VX2, s.VY2) - sight;
      a = b = {};
      // The membrane is laid afresh at the receiver, tilted to meet the next front.
      membrane = Lay(s.X1, s.Y1, L1, Pi / 2 + fronts[++k].An - Pi / 2);
    }
    if (Nf < 20 && r.T >= Nf * s.T00) emit(AimAt(s));
  }
  return r;
}

}  // namespace ondrax::testing::literal
