#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdlib>

#include "fill.h"

namespace pxops::fill {
namespace {

// An unsigned 128-bit number, which not every compiler has.
struct Wide {
  uint64_t high = 0;
  uint64_t low = 0;

  auto operator<=>(const Wide&) const = default;
};

Wide operator+(Wide a, Wide b) {
  const uint64_t low = a.low + b.low;
  return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

Wide square(int64_t value) {
  const uint64_t high = static_cast<uint64_t>(value) >> 32;
  const uint64_t low = static_cast<uint32_t>(value);
  const uint64_t cross = high * low;
  return Wide{high * high, low * low} + Wide{cross >> 31, cross << 33};
}

// floor(sqrt(a² + b²) / divisor), exactly: floating point only supplies the first guess.
int64_t scaled_length(int64_t a, int64_t b, int64_t divisor) {
  const Wide target = square(a) + square(b);
  const double x = static_cast<double>(a);
  const double y = static_cast<double>(b);
  auto length = static_cast<int64_t>(std::sqrt(x * x + y * y) / static_cast<double>(divisor));
  while (square(length * divisor) > target) --length;
  while (square((length + 1) * divisor) <= target) ++length;
  return length;
}

int64_t linear(const Gradient& gradient, Point cell) {
  const auto [x0, y0, x1, y1] = gradient.numbers;
  const int64_t vx = x1 - x0;
  const int64_t vy = y1 - y0;
  const int64_t along = vx * (cell.x - x0) + vy * (cell.y - y0);
  return along <= 0 ? 0 : one * along / (vx * vx + vy * vy);
}

// How far a cell's centre is from the middle of a box along one axis, as offset / radius. Both are
// doubled, so that the middle is a whole number.
struct Reach {
  int64_t offset;
  int64_t radius;
};

Reach reach(int32_t cell, int32_t start, int32_t size) {
  return {std::abs(2 * cell + 1 - (2 * start + size)), std::max(size, 2) - 1};
}

int64_t boxed(const Gradient& gradient, Point cell) {
  const auto [left, top, w, h] = gradient.numbers;
  const Reach x = reach(cell.x, left, w);
  const Reach y = reach(cell.y, top, h);
  if (x.offset >= x.radius || y.offset >= y.radius) return one;
  if (gradient.shape == GradientShape::square) {
    return std::max(x.offset * one / x.radius, y.offset * one / y.radius);
  }
  return scaled_length(x.offset * y.radius * one, y.offset * x.radius * one, x.radius * y.radius);
}

}  // namespace

void gradient(const Gradient& gradient, Point start, std::span<int32_t> positions) {
  const bool is_linear = gradient.shape == GradientShape::linear;
  for (int32_t& position : positions) {
    const int64_t unbounded = is_linear ? linear(gradient, start) : boxed(gradient, start);
    position = static_cast<int32_t>(std::min<int64_t>(unbounded, one));
    ++start.x;
  }
}

}  // namespace pxops::fill
