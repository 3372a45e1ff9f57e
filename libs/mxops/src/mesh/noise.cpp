/*
 * Makes repeatable noise by hashing whole numbers together with a seed, with no state between
 * calls. gradient_noise hashes the eight corners of the cell round a point to pick a gradient for
 * each, then blends their dot products with the offsets. jitter_value instead adds up four hashes
 * of one key.
 */
#include "mesh/noise.h"

#include <optext/saturate.h>

#include <bit>
#include <numbers>

namespace mxops {
namespace {

using Key = std::array<std::uint32_t, 3>;

constexpr std::uint32_t first_multiplier = 0x85ebca6b;
constexpr std::uint32_t second_multiplier = 0xc2b2ae35;
constexpr std::uint32_t axis_multiplier = 0x2f6b6d59;
constexpr std::uint32_t lattice_salt = 0x9e3779b9;
constexpr std::array<std::uint32_t, 4> jitter_salts{0x9e3779b9, 0xc5e6902c, 0x2994aa93, 0x8d42c506};

// Toward the middles of a cube's edges.
constexpr std::array<Float3, 12> gradients{{{1, 1, 0},
                                            {-1, 1, 0},
                                            {1, -1, 0},
                                            {-1, -1, 0},
                                            {1, 0, 1},
                                            {-1, 0, 1},
                                            {1, 0, -1},
                                            {-1, 0, -1},
                                            {0, 1, 1},
                                            {0, -1, 1},
                                            {0, 1, -1},
                                            {0, -1, -1}}};

// Stirs in the words one after another, so their order counts. The closing shifts bring high bits
// down to the low ones, which matter when the gradient is picked by a remainder.
std::uint32_t hash(const Key& key, std::uint32_t seed) {
  std::uint32_t h = seed;
  for (const std::uint32_t word : key)
    h = std::rotl(h ^ (word * first_multiplier), 13) * 5 + 0xe6546b64;
  h = (h ^ (h >> 16)) * first_multiplier;
  h = (h ^ (h >> 13)) * second_multiplier;
  return h ^ (h >> 16);
}

// Runs from 0 to 1 with no slope or curvature at either end, so neighbouring cells meet smoothly;
// 0.5 stays 0.5.
float fade(float t) { return ((t * 6.0f - 15.0f) * t + 10.0f) * ((t * t) * t); }

}  // namespace

float gradient_noise(const Float3& point, std::uint32_t seed) {
  Key cell;
  std::array<Float3, 2> offsets;  // from the cell's near corner, and from its far one
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const float whole = std::floor(point[axis]);
    // Cell -1 becomes 0xffffffff, and adding 1 for the far corner wraps to 0. Cells on both sides
    // of zero therefore hash the same shared corners.
    cell[axis] = static_cast<std::uint32_t>(optext::saturate<std::int32_t>(whole));
    // At -1.25 the floor is -2, so the offsets are 0.75 from the near corner and -0.25 from the
    // far one.
    offsets[0][axis] = point[axis] - whole;
    offsets[1][axis] = offsets[0][axis] - 1.0f;
  }
  const Float3 weight{fade(offsets[0][0]), fade(offsets[0][1]), fade(offsets[0][2])};

  const auto corner = [&](std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    const std::uint32_t h = hash({cell[0] + x, cell[1] + y, cell[2] + z}, seed ^ lattice_salt);
    return dot(gradients[h % gradients.size()], {offsets[x][0], offsets[y][1], offsets[z][2]});
  };
  const auto edge = [&](std::uint32_t y, std::uint32_t z) {
    return blend(corner(0, y, z), corner(1, y, z), weight[0]);
  };
  const auto side = [&](std::uint32_t z) { return blend(edge(0, z), edge(1, z), weight[1]); };
  // Four blends along x feed two along y, and those feed this one along z.
  return blend(side(0), side(1), weight[2]);
}

// Four uniform values add up to a mean of 2 and a variance of a third.
float jitter_value(const Key& key, std::uint32_t seed, std::uint32_t axis) {
  float sum = 0.0f;
  for (const std::uint32_t salt : jitter_salts) {
    // The shift leaves 24 bits, which a float holds exactly, so each draw is at least 0 and below
    // 1. The salt separates the four draws, and the axis term gives one key a different value on
    // each axis.
    sum += static_cast<float>(hash(key, seed ^ (axis * axis_multiplier) ^ salt) >> 8) * 0x1p-24f;
  }
  // Scaling by the root of 3 brings the variance to 1. No value can lie further out than about
  // 3.46.
  return (sum - 2.0f) * std::numbers::sqrt3_v<float>;
}

}  // namespace mxops
