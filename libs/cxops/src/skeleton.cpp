/*
 * Keeps the bones, their lookup by name and the links between left and right twins. `add` extends
 * the three vectors together, so one index serves them all, and keeps `untwinned_` to the left
 * bones still without a twin. `mirror_bones` empties that set through `add`.
 */
#include "skeleton.h"

namespace cxops {
namespace {

std::optional<std::string> mirror_name(std::string name) {
  if (!name.ends_with(".L") && !name.ends_with(".R")) return std::nullopt;
  name.back() = name.back() == 'L' ? 'R' : 'L';
  return name;
}

// Subtracting from 0 keeps an x of 0 positive, where negating would give -0.
mxops::Float3 across_x(const mxops::Float3& v) { return {0.0f - v[0], v[1], v[2]}; }

}  // namespace

std::optional<BoneIndex> Skeleton::find(std::string_view name) const {
  const auto found = by_name_.find(name);
  if (found == by_name_.end()) return std::nullopt;
  return found->second;
}

bool Skeleton::is_left(BoneIndex index) const { return bones_[index].name.ends_with(".L"); }

void Skeleton::add(Bone bone, bool own_front) {
  const auto index = static_cast<BoneIndex>(bones_.size());
  const auto twin_name = mirror_name(bone.name);
  const auto twin = twin_name ? find(*twin_name) : std::nullopt;

  by_name_.emplace(bone.name, index);
  bones_.push_back(std::move(bone));
  own_front_.push_back(own_front);
  opposite_.push_back(twin.value_or(index));
  // Twins can come in either order: the second one links both.
  if (twin) {
    opposite_[*twin] = index;
    untwinned_.erase(*twin);
  } else if (is_left(index)) {
    untwinned_.insert(index);
  }
}

void Skeleton::mirror_bones() {
  // Parents come before their children, so a limb's twin hangs from twins.
  while (!untwinned_.empty()) {
    const Bone& left = bones_[*untwinned_.begin()];
    // Copies what it needs first, as `add` may move the bones and leave `left` dangling.
    Bone right{left.parent, *mirror_name(left.name), across_x(left.head), across_x(left.tail),
               across_x(left.front)};
    // A parent without a twin is its own opposite, so a mirrored limb stays on the same spine.
    if (right.parent) right.parent = opposite(*right.parent);
    add(std::move(right), false);
  }
}

}  // namespace cxops
