#include "chain.h"

namespace cxops {
namespace {

constexpr float joint_share = 0.5f;
constexpr float near_joint_share = 0.25f;

// `share` of the weight on `other` and the rest on `own`, which comes first when they are equal.
SkinWeights shared(BoneIndex own, BoneIndex other, float share) {
  if (share >= 1.0f) return {{other, 1.0f}};
  if (share <= 0.0f) return {{own, 1.0f}};
  const BoneWeight kept{own, 1.0f - share};
  const BoneWeight given{other, share};
  return given.weight > kept.weight ? SkinWeights{given, kept} : SkinWeights{kept, given};
}

// Blends the rings round the place where the chain passes from the bone of ring `i` to the next.
void blend_joint(std::span<SkinWeights> weights, Rings rings, std::size_t i, bool soft) {
  const BoneIndex before = rings[i].bone;
  const BoneIndex after = rings[i + 1].bone;
  const auto ease = [&](std::size_t index, BoneIndex own, BoneIndex other) {
    if (index < rings.size() && rings[index].bone == own && !weights[index].on_two_bones()) {
      weights[index] = shared(own, other, near_joint_share);
    }
  };

  if (rings[i + 1].at_head()) {
    weights[i + 1] = shared(after, before, joint_share);
    if (!soft) return;
    ease(i, before, after);
    ease(i + 2, after, before);
  } else if (rings[i].at_tail()) {
    weights[i] = shared(before, after, joint_share);
    if (!soft) return;
    if (i > 0) ease(i - 1, before, after);
    ease(i + 1, after, before);
  } else {
    ease(i, before, after);
    ease(i + 1, after, before);
  }
}

}  // namespace

std::vector<SkinWeights> ring_weights(Rings rings, bool soft) {
  std::vector<SkinWeights> weights;
  for (const Ring& ring : rings) weights.push_back({{ring.bone, 1.0f}});
  for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
    if (rings[i].bone != rings[i + 1].bone) blend_joint(weights, rings, i, soft);
  }
  for (std::size_t i = 0; i < rings.size(); ++i) {
    if (const auto& with = rings[i].with)
      weights[i] = shared(rings[i].bone, with->bone, with->weight);
  }
  return weights;
}

}  // namespace cxops
