// The synthesizer's own transcendental functions. They use only the four basic operations and
// `floor`, so they give the same bits everywhere; every division and bracket is part of the format.
#pragma once

#include <optext/saturate.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace sxops {

// std::fmin and std::fmax (a NaN `value` gives the limit) without their library calls.
inline double at_most(double value, double limit) { return value < limit ? value : limit; }
inline double at_least(double value, double limit) { return value > limit ? value : limit; }

inline double fraction(double x) { return x - std::floor(x); }

// The whole number of samples nearest to a time.
inline std::uint64_t sample_count(double seconds, double rate) {
  return optext::saturate<std::uint64_t>(std::round(seconds * rate));
}

namespace detail {

inline constexpr int mantissa_bits = 52;
inline constexpr int exponent_bias = 1023;

// 1 - s/k0 * (1 - s/k1 * (...)), from the innermost bracket outwards. The divisions do not depend
// on each other and are done first, so that the compiler can pair them in vector registers.
inline double alternating_series(double s, const std::array<double, 8>& divisors,
                                 std::size_t terms) {
  std::array<double, 8> quotients;
  for (std::size_t k = 0; k < quotients.size(); ++k) quotients[k] = s / divisors[k];
  double sum = 1.0;
  for (std::size_t k = terms; k-- > 0;) sum = 1.0 - quotients[k] * sum;
  return sum;
}

// Taylor series for angles of up to an eighth of a turn, in radians.
inline double near_sine(double u) {
  return u * alternating_series(u * u, {6, 20, 42, 72, 110, 156, 210, 1}, 7);
}
inline double near_cosine(double u) {
  return alternating_series(u * u, {2, 12, 30, 56, 90, 132, 182, 240}, 8);
}

}  // namespace detail

// 2 to the power x. The exponent is held to -1020..1020, so the result is finite and never 0.
inline double exp2(double x) {
  constexpr double limit = 1020.0;
  constexpr std::array<double, 18> divisors = {1,  2,  3,  4,  5,  6,  7,  8,  9,
                                               10, 11, 12, 13, 14, 15, 16, 17, 18};
  if (std::isnan(x)) return x;
  x = at_most(at_least(x, -limit), limit);
  const double whole = std::floor(x);
  const double f = (x - whole) * std::numbers::ln2;

  std::array<double, divisors.size()> quotients;
  for (std::size_t k = 0; k < divisors.size(); ++k) quotients[k] = f / divisors[k];
  double series = 1.0;
  for (std::size_t k = divisors.size(); k-- > 0;) series = quotients[k] * series + 1.0;

  const auto exponent = static_cast<std::uint64_t>(static_cast<int>(whole) + detail::exponent_bias);
  return std::bit_cast<double>(exponent << detail::mantissa_bits) * series;
}

// The sine of an angle given in turns.
inline double sine(double turns) {
  const double quarters = fraction(turns) * 4.0;
  if (std::isnan(quarters)) return quarters;
  const int quadrant = static_cast<int>(quarters);  // 4 when the fraction rounds up; acts as 0
  const double within = quarters - quadrant;
  const bool mirrored = within > 0.5;
  const double u = (mirrored ? 1.0 - within : within) * (std::numbers::pi / 2.0);
  const bool odd_quadrant = (quadrant & 1) != 0;
  const double magnitude = odd_quadrant != mirrored ? detail::near_cosine(u) : detail::near_sine(u);
  return (quadrant & 2) != 0 ? -magnitude : magnitude;
}

// The base-2 logarithm: -1100 for NaN and anything below 1e-300, 1100 for infinity.
inline double log2(double x) {
  constexpr double beyond_any_exponent = 1100.0;
  if (!(x >= 1e-300)) return -beyond_any_exponent;
  if (std::isinf(x)) return beyond_any_exponent;

  constexpr std::uint64_t mantissa_mask = (std::uint64_t{1} << detail::mantissa_bits) - 1;
  const auto bits = std::bit_cast<std::uint64_t>(x);
  double mantissa =
      std::bit_cast<double>((bits & mantissa_mask) | std::bit_cast<std::uint64_t>(1.0));
  int exponent = static_cast<int>(bits >> detail::mantissa_bits) - detail::exponent_bias;
  if (mantissa > std::numbers::sqrt2) {
    mantissa *= 0.5;
    ++exponent;
  }

  // ln m = 2 atanh g.
  constexpr std::array<double, 11> coefficients = {1.0 / 21, 1.0 / 19, 1.0 / 17, 1.0 / 15,
                                                   1.0 / 13, 1.0 / 11, 1.0 / 9,  1.0 / 7,
                                                   1.0 / 5,  1.0 / 3,  1.0};
  const double g = (mantissa - 1.0) / (mantissa + 1.0);
  const double square = g * g;
  double series = 1.0 / 23;
  for (const double coefficient : coefficients) series = series * square + coefficient;
  return ((g + g) * series) / std::numbers::ln2 + exponent;
}

// Small whole powers are repeated multiplication; for other powers a base up to 0 gives 0.
inline double pow(double base, double power) {
  if (power >= 0.0 && power <= 64.0 && power == static_cast<int>(power)) {
    double product = 1.0;
    for (int left = static_cast<int>(power); left > 0; --left) product *= base;
    return product;
  }
  return base <= 0.0 ? 0.0 : exp2(power * log2(base));
}

inline double tanh(double x) {
  constexpr double saturated = 20.0;
  if (x > saturated) return 1.0;
  if (x < -saturated) return -1.0;
  const double e = exp2((x + x) * std::numbers::log2e);
  return (e - 1.0) / (e + 1.0);
}

// The frequency ratio of an interval.
inline double semitone_ratio(double semitones) { return exp2(semitones / 12.0); }

}  // namespace sxops
