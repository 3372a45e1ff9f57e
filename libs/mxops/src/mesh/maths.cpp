/*
 * Works out sines, cosines, angles, logarithms and powers from short series in double precision.
 * An argument is first brought into a small range where its series converges fast, and the result
 * is then put back by symmetry, doubling or scaling. Sines, cosines and turns are rounded to float
 * only at the end, and rotation_deg builds its matrix from three such sine and cosine pairs.
 */
#include <mxops/maths.h>
#include <optext/saturate.h>

#include <numbers>

namespace mxops {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double radians_per_degree = 0.017453292519943295;

// Both series are good to a double's last bit up to 45 degrees.
double sine_series(double t) {
  const double squared = t * t;
  double sum = 1.0;
  // Nested from the last term inward. The divisors are products of neighbours, from 14 * 15 = 210
  // down to 2 * 3 = 6, so together they build the factorials of the sine series.
  for (const double divisor : {210.0, 156.0, 110.0, 72.0, 42.0, 20.0, 6.0}) {
    sum = 1.0 - squared / divisor * sum;
  }
  return t * sum;
}

double cosine_series(double t) {
  const double squared = t * t;
  double sum = 1.0;
  for (const double divisor : {182.0, 132.0, 90.0, 56.0, 30.0, 12.0, 2.0}) {
    sum = 1.0 - squared / divisor * sum;
  }
  return sum;
}

// Takes 0 to 90 degrees. Above 45 it works on the complement with the two series swapped, so the
// sine of 60 degrees is the cosine series at 30.
SinCos within_quarter_turn(double degrees) {
  if (degrees <= 45.0) {
    const double t = degrees * radians_per_degree;
    return {static_cast<float>(sine_series(t)), static_cast<float>(cosine_series(t))};
  }
  const double t = (90.0 - degrees) * radians_per_degree;
  return {static_cast<float>(cosine_series(t)), static_cast<float>(sine_series(t))};
}

// For a ratio of 0 to 1. The angle is halved twice so that a short series is enough.
double arctangent(double ratio) {
  // Turns the tangent of an angle into that of its half: 1 becomes 0.414 and then 0.199. The
  // factor 4 in the result undoes both halvings.
  for (int halving = 0; halving < 2; ++halving) ratio /= std::sqrt(ratio * ratio + 1.0) + 1.0;
  const double squared = ratio * ratio;
  double sum = squared / -15.0 + 1.0 / 13.0;
  for (const double odd : {11.0, 9.0, 7.0, 5.0, 3.0, 1.0}) sum = 1.0 / odd - sum * squared;
  return sum * ratio * 4.0;
}

// For a finite value above 0, from the series of the area hyperbolic tangent.
double logarithm(double value) {
  int exponent = 0;
  // The mantissa is from 0.5 up to 1, so the ratio stays between -1/3 and 0 and its powers shrink
  // quickly.
  const double mantissa = std::frexp(value, &exponent);
  const double ratio = (mantissa - 1.0) / (mantissa + 1.0);
  double sum = 0.0;
  for (double odd = 35.0; odd >= 1.0; odd -= 2.0) sum = 1.0 / odd + sum * (ratio * ratio);
  return 2.0 * ratio * sum + exponent * std::numbers::ln2;
}

double exponential(double value) {
  // Taking out whole doublings leaves a rest of at most half of ln 2, about 0.35, which the 14
  // terms cover.
  const double doublings = std::round(value / std::numbers::ln2);
  const double rest = value - doublings * std::numbers::ln2;
  double sum = 1.0;
  for (double term = 14.0; term >= 1.0; term -= 1.0) sum = 1.0 + sum * rest / term;
  return std::ldexp(sum, optext::saturate<int>(doublings));
}

}  // namespace

// The logarithm needs a base above 0, so zero and negative bases come back unchanged, whatever the
// exponent.
double power(double base, double exponent) {
  return base > 0.0 && base != 1.0 ? exponential(exponent * logarithm(base)) : base;
}

SinCos sin_cos_deg(float degrees) {
  double turned = std::fmod(static_cast<double>(degrees), 360.0);
  // fmod keeps the sign, so -90 becomes 270: three quarters and a rest of 0. A tiny negative angle
  // can round up to exactly 360, which makes four quarters and rightly takes the last return.
  if (turned < 0.0) turned += 360.0;
  const double quarters = std::floor(turned / 90.0);
  const auto [sin, cos] = within_quarter_turn(turned - quarters * 90.0);
  if (quarters == 1.0) return {cos, -sin};
  if (quarters == 2.0) return {-sin, -cos};
  if (quarters == 3.0) return {-cos, sin};
  return {sin, cos};
}

// The angle of (x, y) from the x axis as a fraction of a turn, at least 0 and below 1: x = 0 with
// y = -1 gives 0.75.
float turn_of(float y, float x) {
  if (x == 0.0f && y == 0.0f) return 0.0f;
  const double across = std::abs(x);
  const double up = std::abs(y);
  // Dividing the smaller by the larger keeps the ratio within the 0 to 1 that arctangent needs.
  double angle = across >= up ? arctangent(up / across) : pi / 2.0 - arctangent(across / up);
  if (x >= 0.0f) {
    if (!(y >= 0.0f)) angle = 2.0 * pi - angle;
  } else {
    angle = y >= 0.0f ? pi - angle : angle + pi;
  }
  const auto turn = static_cast<float>(angle / (2.0 * pi));
  // An angle just short of a full turn can round to 1 as a float, which is the same direction as
  // 0.
  return turn >= 1.0f ? 0.0f : turn;
}

// The product Z * Y * X written out: with column vectors, the turn about x comes first.
Matrix3 rotation_deg(const Float3& degrees) {
  const auto [sx, cx] = sin_cos_deg(degrees[0]);
  const auto [sy, cy] = sin_cos_deg(degrees[1]);
  const auto [sz, cz] = sin_cos_deg(degrees[2]);
  return {{{cy * cz, sx * (sy * cz) - cx * sz, sx * sz + (sy * cz) * cx},
           {cy * sz, cx * cz + sx * (sz * sy), (sz * sy) * cx - cz * sx},
           {-sy, sx * cy, cx * cy}}};
}

std::optional<Bounds> bounds_of(std::span<const Float3> points) {
  if (points.empty()) return std::nullopt;
  Bounds bounds{points[0], points[0]};
  for (const Float3& point : points) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
      // Comparisons with NaN are false, so a NaN from the first point would stay for good without
      // the second test. Later NaNs are passed over.
      if (point[axis] < bounds.min[axis] || std::isnan(bounds.min[axis]))
        bounds.min[axis] = point[axis];
      if (point[axis] > bounds.max[axis] || std::isnan(bounds.max[axis]))
        bounds.max[axis] = point[axis];
    }
  }
  return bounds;
}

}  // namespace mxops
