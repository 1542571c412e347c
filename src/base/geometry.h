#pragma once

#include "base/real.h"

namespace ondrax {

// A point or a vector of the plane.
struct Vec {
  Real x;
  Real y;

  // Checks both at the price of one: a finite sum has finite terms.
  static Vec Of(double x, double y) {
    if (!Real::IsFinite(x + y)) [[unlikely]]
      return {x, y};
    Vec checked;
    checked.x.value_ = x;
    checked.y.value_ = y;
    return checked;
  }

  bool operator==(const Vec&) const = default;
};

inline Vec operator+(Vec a, Vec b) {
  return Vec::Of(a.x.value() + b.x.value(), a.y.value() + b.y.value());
}
inline Vec operator-(Vec a, Vec b) {
  return Vec::Of(a.x.value() - b.x.value(), a.y.value() - b.y.value());
}
inline Vec operator*(Real k, Vec a) {
  return Vec::Of(k.value() * a.x.value(), k.value() * a.y.value());
}
inline Vec operator/(Vec a, Real k) { return {a.x / k, a.y / k}; }

inline Real SquaredLength(Vec a) { return Square(a.x) + Square(a.y); }
inline Real Length(Vec a) { return Sqrt(SquaredLength(a)); }
inline Vec Midpoint(Vec a, Vec b) { return (a + b) / 2; }

// The vector of a given length at an angle, in radians counter-clockwise from +x.
inline Vec Polar(Real length, Real angle) { return {length * Cos(angle), length * Sin(angle)}; }

// Two cells that are stored apart, read and written as one vector.
struct VecRef {
  Real& x;
  Real& y;

  operator Vec() const { return {x, y}; }
  void operator=(Vec value) const {
    x = value.x;
    y = value.y;
  }
  void operator=(const VecRef& other) const { *this = Vec(other); }
  void operator+=(Vec shift) const { *this = *this + shift; }
};

struct Segment {
  Vec a;
  Vec b;
};

// A point in uniform motion.
struct Body {
  Vec position;
  Vec velocity;

  // Where it is `t` seconds later; earlier for a negative `t`.
  Vec After(Real t) const { return t * velocity + position; }
};

}  // namespace ondrax
