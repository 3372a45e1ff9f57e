// The creature's bones as the user meets them: as lines, as a tree, and drawn over the model.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "documents/creature_document.h"
#include "workspaces/orbit_picture.h"

namespace quorvane {

// The name on a `bone` line, on or off, as a slice of the line.
std::optional<std::string_view> bone_name_of_line(std::string_view line);

// The first `bone` line of that name. Lines that are turned off count.
std::optional<std::size_t> find_bone_line(const CreatureLines& lines, std::string_view name);

struct BoneRow {
  std::string name;
  std::size_t depth = 0;  // The number of its ancestors.
  float length = 0.0f;
  std::optional<std::size_t> own_line;   // None for a bone that `mirror` made.
  std::optional<std::size_t> twin_line;  // For a .R bone, the line of its .L twin.
};

// The whole document's bones, depth first.
std::vector<BoneRow> skeleton_rows(const CreatureDocument& document);

// In points from the view's top left corner.
struct BoneSegment {
  mxops::Float2 head{};
  mxops::Float2 tail{};
};

// One a bone; none when the frame has no fit.
std::vector<BoneSegment> project_bones(const ViewFrame& frame, std::span<const cxops::Bone> bones);

// The last segment that passes near the pointer: it is the one drawn on top.
std::optional<std::size_t> pick_bone(std::span<const BoneSegment> segments, mxops::Float2 pointer);

}  // namespace quorvane
