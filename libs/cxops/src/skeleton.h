// The bones of a creature under construction, with their names and their left and right twins.
#pragma once

#include <cxops/creature.h>

#include <map>
#include <set>

namespace cxops {

class Skeleton {
 public:
  const Bone& operator[](BoneIndex index) const { return bones_[index]; }
  std::size_t size() const { return bones_.size(); }
  std::optional<BoneIndex> find(std::string_view name) const;

  // The name is new and there is room. `own_front`: the bone's line gave its front.
  void add(Bone bone, bool own_front);
  bool has_own_front(BoneIndex index) const { return own_front_[index]; }

  bool is_left(BoneIndex index) const;
  // The same bone on the other side, or the bone itself when there is none.
  BoneIndex opposite(BoneIndex index) const { return opposite_[index]; }

  // Gives every ".L" bone without one its ".R" twin, which makes `missing_twins()` more bones.
  void mirror_bones();
  std::size_t missing_twins() const { return untwinned_.size(); }

  std::vector<Bone> take_bones() && { return std::move(bones_); }

 private:
  std::vector<Bone> bones_;
  std::vector<bool> own_front_;
  std::vector<BoneIndex> opposite_;
  std::map<std::string, BoneIndex, std::less<>> by_name_;
  std::set<BoneIndex> untwinned_;
};

}  // namespace cxops
