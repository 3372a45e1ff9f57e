// A chain: a tube swept through rings that sit along bones.
#pragma once

#include <compare>

#include "builder.h"

namespace cxops {

// The regions that show a chain from the front and from the back.
struct ChainUv {
  std::uint16_t front = 0;
  std::uint16_t back = 0;

  auto operator<=>(const ChainUv&) const = default;
};

struct ChainOptions {
  std::size_t sides = 6;
  float relax = 0.5f;
  float face_angle = 100.0f;
  std::uint16_t material = 0;
  std::optional<ChainUv> uv;
  bool cap_start = true;
  bool cap_end = true;
  bool soft = false;
};

// Asks for a ring on either side of a joint, to keep the limb's thickness when it bends.
struct Support {
  float distance = 0.0f;
  float scale = 1.0f;
  bool soft = false;
};

// A cross-section part of the way from that of one ring to that of another.
struct Interpolation {
  std::size_t from = 0;
  std::size_t to = 0;
  float fraction = 0.0f;
};

struct Ring {
  std::size_t line = 0;
  BoneIndex bone = 0;
  float t = 0.0f;  // 0 at the bone's head, 1 at its tail.
  std::optional<mxops::Float2> size;
  const ByName<Profile>::value_type* profile = nullptr;
  std::optional<Interpolation> interpolation;
  float scale = 1.0f;
  mxops::Float2 offset{};
  float twist = 0.0f;
  float tilt = 0.0f;
  std::optional<BoneWeight> with;
  std::optional<Support> support;
  std::optional<ChainUv> uv;

  bool at_head() const { return t <= 0.0001f; }
  bool at_tail() const { return t >= 0.9999f; }
  mxops::Float3 centre(const Skeleton& skeleton) const {
    return mxops::blend(skeleton[bone].head, skeleton[bone].tail, t);
  }
};

using Rings = std::span<const Ring>;

// The rings with each `support` turned into the two rings that it asks for.
LineResult<std::vector<Ring>> expand_supports(Rings rings, const Skeleton& skeleton);

// The skin of each ring's vertices.
std::vector<SkinWeights> ring_weights(Rings rings, bool soft);

// There are two rings or more, each with a size or a profile. The piece may have no faces.
LineResult<Piece> sweep_chain(const ChainOptions& options, Rings rings, const Skeleton& skeleton);

// Projects the faces that have a uv (one entry a face) into their regions, as seen from the front
// or the back with the chain stood upright. `run` leads from its first ring to its last, in XY.
void map_chain_uv(mxops::Mesh& mesh, std::span<const std::optional<ChainUv>> uvs, mxops::Float2 run,
                  float relax);

}  // namespace cxops
