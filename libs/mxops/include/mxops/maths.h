// Vectors, and trigonometry that gives the same bits on every machine. The order of the operations
// in each function is part of the file formats.
#pragma once

#include <mxops/op.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

namespace mxops {

using Float4 = std::array<float, 4>;
using Matrix3 = std::array<Float3, 3>;  // rows

// Component by component. Other namespaces say `using namespace mxops::vector_operators`.
inline namespace vector_operators {

template <std::size_t N>
constexpr std::array<float, N> operator+(std::array<float, N> a, const std::array<float, N>& b) {
#pragma GCC unroll 4
  for (std::size_t i = 0; i < N; ++i) a[i] += b[i];
  return a;
}

template <std::size_t N>
constexpr std::array<float, N> operator-(std::array<float, N> a, const std::array<float, N>& b) {
#pragma GCC unroll 4
  for (std::size_t i = 0; i < N; ++i) a[i] -= b[i];
  return a;
}

template <std::size_t N>
constexpr std::array<float, N> operator*(std::array<float, N> a, const std::array<float, N>& b) {
#pragma GCC unroll 4
  for (std::size_t i = 0; i < N; ++i) a[i] *= b[i];
  return a;
}

template <std::size_t N>
constexpr std::array<float, N> operator*(std::array<float, N> a, float factor) {
#pragma GCC unroll 4
  for (std::size_t i = 0; i < N; ++i) a[i] *= factor;
  return a;
}

template <std::size_t N>
constexpr std::array<float, N> operator/(std::array<float, N> a, float divisor) {
#pragma GCC unroll 4
  for (std::size_t i = 0; i < N; ++i) a[i] /= divisor;
  return a;
}

template <std::size_t N>
constexpr void operator+=(std::array<float, N>& a, const std::array<float, N>& b) {
  a = a + b;
}

}  // namespace vector_operators

constexpr std::size_t index_of(Axis axis) { return static_cast<std::size_t>(axis); }

constexpr float dot(const Float3& a, const Float3& b) {
  return (a[0] * b[0] + a[1] * b[1]) + a[2] * b[2];
}

constexpr Float3 cross(const Float3& a, const Float3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

inline float length(const Float3& v) { return std::sqrt(dot(v, v)); }

// `v` times the reciprocal of its length; zero when it has no length.
inline Float3 normalised(const Float3& v) {
  const float squared = dot(v, v);
  return squared > 0.0f ? v * (1.0f / std::sqrt(squared)) : Float3{};
}

// Turns -0 into +0 and changes nothing else, so that equal points have equal bits.
constexpr Float3 positive_zeros(const Float3& v) { return v + Float3{}; }

// `from` at 0 and `to` at 1, for a float or a vector.
template <class T>
constexpr T blend(const T& from, const T& to, float t) {
  return (to - from) * t + from;
}

// NaN stays NaN.
constexpr float clamp_unit(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Each byte divided by 255.
constexpr Float4 unit_colour(Colour c) {
  return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
}

struct SinCos {
  float sin = 0.0f;
  float cos = 1.0f;
};

// Whole quarter turns are exact.
SinCos sin_cos_deg(float degrees);

// The direction of (x, y), counter-clockwise from +x, as a fraction of a turn in [0, 1).
// The origin gives 0.
float turn_of(float y, float x);

// For a base of 0 to 1 and an exponent above 0. Good to far more bits than a float holds.
double power(double base, double exponent);

// Rotates about x first, then y, then z.
Matrix3 rotation_deg(const Float3& degrees);

constexpr Float3 rotated(const Matrix3& m, const Float3& p) {
  return {dot(m[0], p), dot(m[1], p), dot(m[2], p)};
}

// Whether scaling by these factors turns a surface inside out.
constexpr bool mirrors(const Float3& scale) { return (scale[1] * scale[0]) * scale[2] < 0.0f; }

// Scales, then rotates about the origin, then moves.
struct Transform {
  Float3 scale = unit_scale;
  Matrix3 rotation = {{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}};
  Float3 offset{};

  constexpr Float3 operator()(const Float3& p) const {
    return positive_zeros(rotated(rotation, scale * p) + offset);
  }
};

struct Bounds {
  Float3 min{};
  Float3 max{};

  constexpr Float3 size() const { return max - min; }
  constexpr Float3 centre() const { return (min + max) * 0.5f; }
};

// Nothing for no points. NaN components are passed over.
std::optional<Bounds> bounds_of(std::span<const Float3> points);

}  // namespace mxops
