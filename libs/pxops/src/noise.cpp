// Perlin and simplex noise in 16.16 fixed point. A shift right is a division that rounds down.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "fill.h"

namespace pxops::fill {
namespace {

constexpr uint32_t octave_seed_step = 0x632BE5AB;

int64_t times(int64_t a, int64_t b) { return (a * b) >> 16; }

// The unit vector that a lattice point's slope rises along.
struct Slope {
  int64_t x;
  int64_t y;

  int64_t dot(int64_t dx, int64_t dy) const { return (dx * x + dy * y) >> 16; }
};

// A MurmurHash3 of the point, without the last shift: only its top three bits are used.
Slope slope_at(int64_t i, int64_t j, uint32_t seed) {
  constexpr int64_t diagonal = 46341;
  static constexpr std::array<Slope, 8> slopes{{{one, 0},
                                                {-one, 0},
                                                {0, one},
                                                {0, -one},
                                                {diagonal, diagonal},
                                                {-diagonal, diagonal},
                                                {diagonal, -diagonal},
                                                {-diagonal, -diagonal}}};
  constexpr uint32_t spread = 0x85EBCA6B;
  const auto absorb = [](uint32_t hash, int64_t coordinate) {
    return std::rotl(hash ^ (static_cast<uint32_t>(coordinate) * spread), 13) * 5 + 0xE6546B64;
  };
  uint32_t hash = absorb(absorb(seed ^ 0x9E3779B9, i), j);
  hash = (hash ^ (hash >> 16)) * spread;
  hash = (hash ^ (hash >> 13)) * 0xC2B2AE35;
  return slopes[hash >> 29];
}

// The lattice coordinate of one cell's centre after another, without a division for each.
class LatticeWalk {
 public:
  // One cell spans numerator / denominator lattice units.
  LatticeWalk(int32_t cell, int64_t numerator, int64_t denominator)
      : divisor_(2 * denominator),
        position_((2 * cell + 1) * numerator * one / divisor_),
        remainder_((2 * cell + 1) * numerator * one % divisor_),
        step_(2 * numerator * one / divisor_),
        step_remainder_(2 * numerator * one % divisor_) {}

  int64_t next() {
    const int64_t position = position_;
    remainder_ += step_remainder_;
    const bool carry = remainder_ >= divisor_;
    remainder_ -= carry ? divisor_ : 0;
    position_ += step_ + (carry ? 1 : 0);
    return position;
  }

 private:
  int64_t divisor_;
  int64_t position_;
  int64_t remainder_;
  int64_t step_;
  int64_t step_remainder_;
};

struct Octave {
  int32_t index;  // each is half the size and half as strong as the one before
  int64_t size;   // of the first octave, in cells
  uint32_t seed;
};

// The quintic 6f⁵ − 15f⁴ + 10f³.
int64_t fade(int64_t f) {
  return times(times(6 * f - 15 * one, f) + 10 * one, times(times(f, f), f));
}

int64_t blend(int64_t a, int64_t b, int64_t weight) { return a + times(b - a, weight); }

void add_perlin(const Octave& octave, Point start, std::span<int32_t> sums) {
  const int64_t frequency = int64_t{1} << octave.index;
  const int64_t y = LatticeWalk(start.y, frequency, octave.size).next();
  const int64_t j = y >> 16;
  const int64_t yf = y & (one - 1);
  const int64_t v = fade(yf);

  LatticeWalk columns(start.x, frequency, octave.size);
  int64_t i = -1;
  std::array<Slope, 4> corners{};
  for (int32_t& sum : sums) {
    const int64_t x = columns.next();
    if (x >> 16 != i) {
      i = x >> 16;
      corners = {slope_at(i, j, octave.seed), slope_at(i + 1, j, octave.seed),
                 slope_at(i, j + 1, octave.seed), slope_at(i + 1, j + 1, octave.seed)};
    }
    const int64_t xf = x & (one - 1);
    const int64_t u = fade(xf);
    const int64_t upper = blend(corners[0].dot(xf, yf), corners[1].dot(xf - one, yf), u);
    const int64_t lower =
        blend(corners[2].dot(xf, yf - one), corners[3].dot(xf - one, yf - one), u);
    sum += static_cast<int32_t>((2 * blend(upper, lower, v)) >> octave.index);
  }
}

// The three corners of the triangle around (x, y), each fading out with distance.
int64_t simplex(int64_t x, int64_t y, uint32_t seed) {
  constexpr int64_t skew = 23988;    // (√3 − 1) / 2
  constexpr int64_t unskew = 13849;  // (3 − √3) / 6
  const int64_t shift = times(x + y, skew);
  const int64_t i = (x + shift) >> 16;
  const int64_t j = (y + shift) >> 16;
  const int64_t x0 = x - one * i + (i + j) * unskew;
  const int64_t y0 = y - one * j + (i + j) * unskew;

  const auto corner = [&](int64_t di, int64_t dj) -> int64_t {
    const int64_t dx = x0 - di * one + (di + dj) * unskew;
    const int64_t dy = y0 - dj * one + (di + dj) * unskew;
    const int64_t falloff = one / 2 - ((dx * dx + dy * dy) >> 16);
    if (falloff <= 0) return 0;
    const int64_t squared = times(falloff, falloff);
    return times(times(squared, squared), slope_at(i + di, j + dj, seed).dot(dx, dy));
  };
  return corner(0, 0) + (x0 > y0 ? corner(1, 0) : corner(0, 1)) + corner(1, 1);
}

void add_simplex(const Octave& octave, Point start, std::span<int32_t> sums) {
  // At 0.7 of Perlin's frequency and 98 times the gain, the two kinds look alike in scale.
  constexpr int64_t gain = 6422500;
  const int64_t frequency = int64_t{7} << octave.index;
  const int64_t y = LatticeWalk(start.y, frequency, 10 * octave.size).next();
  LatticeWalk columns(start.x, frequency, 10 * octave.size);
  for (int32_t& sum : sums) {
    sum +=
        static_cast<int32_t>(times(simplex(columns.next(), y, octave.seed), gain) >> octave.index);
  }
}

}  // namespace

void noise(const Noise& noise, Point start, std::span<int32_t> positions) {
  std::ranges::fill(positions, 0);
  const auto add_octave = noise.kind == NoiseKind::perlin ? add_perlin : add_simplex;
  auto seed = static_cast<uint32_t>(noise.seed);
  int64_t power = 0;
  for (int32_t index = 0; index < noise.octaves; ++index, seed += octave_seed_step) {
    add_octave({index, noise.size, seed}, start, positions);
    power += int64_t{one >> index} * (one >> index);
  }
  // The power is far below 2^52, where the floor of a double's root is the exact integer root.
  const auto amplitude = static_cast<int64_t>(std::sqrt(static_cast<double>(power)));
  for (int32_t& position : positions) {
    const int64_t centred = int64_t{position} * one / amplitude;
    position = static_cast<int32_t>(std::clamp<int64_t>((centred + one) / 2, 0, one));
  }
}

}  // namespace pxops::fill
