#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/fault.h"

namespace ondrax {

// A double that is always finite. Division by zero, the root of a negative number and overflow all
// yield a value that is not, so this one check turns each of them into a Fault where it happens.
class Real {
 public:
  Real() = default;
  Real(double value) : value_(value) {  // Implicit, so that formulas read as they do on paper.
    if (!IsFinite(value)) Raise("not a finite number");
  }

  double value() const { return value_; }

  Real operator-() const { return -value_; }
  Real& operator+=(Real other) { return *this = *this + other; }
  Real& operator-=(Real other) { return *this = *this - other; }

  friend Real operator+(Real a, Real b) { return a.value_ + b.value_; }
  friend Real operator-(Real a, Real b) { return a.value_ - b.value_; }
  friend Real operator*(Real a, Real b) { return a.value_ * b.value_; }
  friend Real operator/(Real a, Real b) { return a.value_ / b.value_; }

  friend bool operator==(Real a, Real b) { return a.value_ == b.value_; }
  friend bool operator<(Real a, Real b) { return a.value_ < b.value_; }
  friend bool operator>(Real a, Real b) { return a.value_ > b.value_; }
  friend bool operator<=(Real a, Real b) { return a.value_ <= b.value_; }
  friend bool operator>=(Real a, Real b) { return a.value_ >= b.value_; }

 private:
  friend struct Vec;

  // By the bits of the exponent, which keeps the test off the units that do the arithmetic.
  static bool IsFinite(double value) {
    return std::bit_cast<std::uint64_t>(value) << 1 < std::uint64_t{0x7FF} << 53;
  }

  double value_ = 0;
};

inline Real Abs(Real x) { return std::abs(x.value()); }
inline Real Square(Real x) { return x * x; }
inline Real Sqrt(Real x) { return std::sqrt(x.value()); }
inline Real Pow(Real x, double power) { return std::pow(x.value(), power); }
inline Real Sin(Real x) { return std::sin(x.value()); }
inline Real Cos(Real x) { return std::cos(x.value()); }
inline Real Tan(Real x) { return std::tan(x.value()); }

// Cuts toward zero to a whole number.
inline Real Fix(Real x) { return std::trunc(x.value()); }

inline Real PowerOfTen(int exponent) {
  double power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// Cuts toward zero to so many decimals.
inline Real Truncate(Real x, int decimals) {
  const Real factor = PowerOfTen(decimals);
  return Fix(x * factor) / factor;
}

// Cuts toward zero to a 32-bit count.
inline int FixToCount(Real x) {
  using Limits = std::numeric_limits<int>;
  if (x <= Limits::min() - 1.0 || x >= Limits::max() + 1.0) Raise("count out of range");
  return static_cast<int>(x.value());
}

// Rounds to the nearest 32-bit count, halves to the even one.
inline int RoundToCount(Real x) { return FixToCount(std::nearbyint(x.value())); }

}  // namespace ondrax
