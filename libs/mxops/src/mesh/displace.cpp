/*
 * Moves the points of a mesh in place for the noise, jitter and inflate ops. Noise and inflate
 * push points along their vertex normals by a height from a callback, while jitter derives an
 * offset from the point's position and the seed.
 */
#include <mxops/normals.h>

#include "mesh/hash_index.h"
#include "mesh/noise.h"
#include "mesh/surface.h"

namespace mxops {
namespace {

constexpr std::uint32_t octave_seed_step = 1663821227;

// Each octave has twice the frequency and half the weight of the one before.
float fractal_noise(const Float3& point, std::uint32_t seed, std::uint32_t octaves) {
  float total = 0.0f;
  float weights = 0.0f;
  float weight = 1.0f;
  float frequency = 1.0f;
  for (std::uint32_t octave = 0; octave < octaves; ++octave) {
    total += gradient_noise(point * frequency, seed) * weight;
    weights += weight;
    weight *= 0.5f;
    frequency += frequency;
    seed += octave_seed_step;
  }
  // Three octaves weigh 1 + 0.5 + 0.25 = 1.75. Zero octaves would divide 0 by 0, so `displace`
  // passes at least 1.
  return total / weights;
}

template <class HeightAt>
void raise_along_normals(Mesh& mesh, HeightAt height_at) {
  // Normals are taken before any point moves, so earlier moves can't tilt later ones.
  const std::vector<Float3> normals = vertex_normals(mesh);
  for (std::size_t point = 0; point < normals.size(); ++point) {
    Float3& position = mesh.positions[point];
    position = positive_zeros(position + normals[point] * height_at(position));
  }
}

}  // namespace

void displace(Mesh& mesh, const Noise& op) {
  const float frequency = 1.0f / op.scale;
  const std::uint32_t octaves = std::max(op.octaves, 1u);
  raise_along_normals(mesh, [&](const Float3& position) {
    return fractal_noise(position * frequency, op.seed, octaves) * op.amplitude;
  });
}

// The offset depends on the place alone, so points that coincide stay together.
void displace(Mesh& mesh, const Jitter& op) {
  for (Float3& position : mesh.positions) {
    // Zeros are made positive first, as -0 and 0 differ in their bits.
    const auto key = bits_of(positive_zeros(position));
    const Float3 offset{jitter_value(key, op.seed, 0), jitter_value(key, op.seed, 1),
                        jitter_value(key, op.seed, 2)};
    position = positive_zeros(offset * op.sigma + position);
  }
}

void displace(Mesh& mesh, const Inflate& op) {
  raise_along_normals(mesh, [&](const Float3&) { return op.amount; });
}

}  // namespace mxops
