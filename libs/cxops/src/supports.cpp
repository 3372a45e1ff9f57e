/*
 * Replaces each ring that asks for support with three: one on the parent bone, the ring itself and
 * one on the child bone. `expand_supports` first works out where every ring will end up, because
 * an interpolation names rings by their final places, including some not added yet. For each such
 * ring it finds the joint, copies the ring to both sides and leans each copy toward the neighbour
 * on that side.
 */
#include <cmath>

#include "chain.h"

namespace cxops {
namespace {

using namespace mxops::vector_operators;

struct Joint {
  BoneIndex parent;
  BoneIndex child;
};

std::optional<Joint> joint_at(Rings rings, std::size_t index, const Skeleton& skeleton) {
  const Ring& ring = rings[index];
  const auto parent = skeleton[ring.bone].parent;
  // At a head the bone itself names its parent. At a tail several children are possible, so the
  // next ring has to show which one the chain enters.
  if (parent && std::fabs(ring.t) <= 0.0001f) return Joint{*parent, ring.bone};
  if (ring.at_tail() && index + 1 < rings.size()) {
    const BoneIndex next = rings[index + 1].bone;
    if (skeleton[next].parent == ring.bone) return Joint{ring.bone, next};
  }
  return std::nullopt;
}

float bone_length(const Bone& bone) { return mxops::length(bone.tail - bone.head); }

// A copy of the joint ring on `bone`, with `other` the bone across the joint.
Ring support_ring(const Ring& joint, BoneIndex bone, BoneIndex other, float t) {
  Ring ring = joint;
  ring.bone = bone;
  ring.t = t;
  ring.scale = joint.scale * joint.support->scale;
  // A soft support gives a quarter of its weight to the bone across the joint. Otherwise the copy
  // drops the joint's own `with`.
  ring.with = joint.support->soft ? std::optional(BoneWeight{other, 0.25f}) : std::nullopt;
  ring.support.reset();
  ring.uv.reset();
  return ring;
}

// Moves a support ring's shape toward that of the neighbour, by how near to it the ring lies.
// Returns that fraction.
float lean_toward(Ring& ring, const Ring& joint, const Ring& neighbour, const Skeleton& skeleton) {
  const float gap = mxops::length(joint.centre(skeleton) - neighbour.centre(skeleton));
  // A distance of 0.5 over a gap of 2 gives 0.25. Rings at the same place give 0 instead of a
  // division by zero.
  const float fraction = gap > 0.0f ? std::fmin(joint.support->distance / gap, 1.0f) : 0.0f;
  ring.offset = mxops::blend(joint.offset, neighbour.offset, fraction);
  ring.twist = mxops::blend(joint.twist, neighbour.twist, fraction);
  ring.tilt = mxops::blend(joint.tilt, neighbour.tilt, fraction);
  return fraction;
}

// Where each ring will stand once the support rings are among them.
std::vector<std::size_t> expanded_positions(Rings rings) {
  std::vector<std::size_t> positions;
  std::size_t next = 0;
  for (const Ring& ring : rings) {
    // A supported ring comes second of its three: plain, supported, plain gives 0, 2, 4.
    positions.push_back(ring.support ? next + 1 : next);
    next += ring.support ? 3 : 1;
  }
  return positions;
}

}  // namespace

LineResult<std::vector<Ring>> expand_supports(Rings rings, const Skeleton& skeleton) {
  const std::vector<std::size_t> positions = expanded_positions(rings);
  std::vector<Ring> expanded;
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const Ring& ring = rings[i];
    if (!ring.support) {
      expanded.push_back(ring);
      continue;
    }
    const auto joint = joint_at(rings, i, skeleton);
    if (!joint) {
      return fail_at(ring.line,
                     "support is for a ring at a joint: 0 along a bone with a parent, or 1 along "
                     "one with the next ring's bone its child");
    }
    const float distance = ring.support->distance;
    const float parent_length = bone_length(skeleton[joint->parent]);
    const float child_length = bone_length(skeleton[joint->child]);
    // Each support stays within its half of the bone, so those from both ends cannot meet or
    // cross. As the distance is above 0, this also keeps zero lengths out of the divisions below.
    if (2.0f * distance >= std::fmin(parent_length, child_length)) {
      return fail_at(ring.line, "support reaches past the middle of a bone");
    }

    // A distance of 0.1 gives t 0.9 on a parent of length 1, and 0.2 on a child of length 0.5.
    Ring before = support_ring(ring, joint->parent, joint->child, 1.0f - distance / parent_length);
    Ring after = support_ring(ring, joint->child, joint->parent, distance / child_length);
    const auto interpolate = [&](Ring& support, std::size_t neighbour) {
      const float fraction = lean_toward(support, ring, rings[neighbour], skeleton);
      support.interpolation = {positions[i], positions[neighbour], fraction};
    };
    // At either end of the chain the outer support has no neighbour to lean toward and keeps the
    // joint's shape.
    if (i > 0) interpolate(before, i - 1);
    if (i + 1 < rings.size()) interpolate(after, i + 1);
    expanded.push_back(before);
    // Clears the support on the new copy only; the caller's ring is untouched.
    expanded.emplace_back(ring).support.reset();
    expanded.push_back(after);
  }
  return expanded;
}

}  // namespace cxops
