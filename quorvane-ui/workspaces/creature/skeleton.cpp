/*
 * Ties the bones of a built creature to their lines in the text and to their places on screen. For
 * the tree, the document's lines are scanned once into a map from name to line, and each bone is
 * looked up there. For the overlay, bones are projected to segments in the same order, so the
 * index that a pick returns is also the index of the bone in the span that was projected.
 */
#include "workspaces/creature/skeleton.h"

#include <optext/words.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace quorvane {
namespace {

using namespace mxops::vector_operators;

constexpr float pick_distance = 6.0f;
// Keeps the division in distance_to from being by zero when a bone is seen end on; the distance is
// then the one to its head.
constexpr float least_squared_length = 1e-6f;

// find_bone_line for many names.
class BoneLines {
 public:
  // The keys are slices of the document's text, so the lines must outlive this object unchanged.
  // For a repeated name, emplace keeps the first line.
  explicit BoneLines(const CreatureLines& document) {
    for (std::size_t i = 0; i < document.lines.size(); ++i) {
      if (const auto name = bone_name_of_line(document.lines[i].text)) lines_.emplace(*name, i);
    }
  }

  std::optional<std::size_t> find(std::string_view name) const {
    const auto found = lines_.find(name);
    return found == lines_.end() ? std::nullopt : std::optional(found->second);
  }

  // Takes a copy because it changes the last letter: "arm.R" is looked up as "arm.L".
  std::optional<std::size_t> find_twin(std::string name) const {
    if (!name.ends_with(".R")) return std::nullopt;
    name.back() = 'L';
    return find(name);
  }

 private:
  std::unordered_map<std::string_view, std::size_t> lines_;
};

float dot(mxops::Float2 a, mxops::Float2 b) { return a[0] * b[0] + a[1] * b[1]; }

float distance_to(const BoneSegment& segment, mxops::Float2 point) {
  const mxops::Float2 along = segment.tail - segment.head;
  const mxops::Float2 offset = point - segment.head;
  const float t = dot(offset, along) / std::max(dot(along, along), least_squared_length);
  // Clamping keeps the nearest point on the segment. From (0, 0) to (10, 0) with the point (13,
  // 4), t is 1.3 and becomes 1, the gap is (3, 4) and the distance 5.
  const mxops::Float2 gap = offset - along * mxops::clamp_unit(t);
  return std::sqrt(dot(gap, gap));
}

}  // namespace

std::optional<std::string_view> bone_name_of_line(std::string_view line) {
  const std::vector<std::string_view> words = optext::split_words(creature_op_text(line));
  if (words.size() < 2 || words[0] != "bone") return std::nullopt;
  return words[1];
}

std::optional<std::size_t> find_bone_line(const CreatureLines& lines, std::string_view name) {
  return BoneLines(lines).find(name);
}

std::vector<BoneRow> skeleton_rows(const CreatureDocument& document) {
  const std::vector<cxops::Bone>& bones = document.result().bones;
  const BoneLines lines(document.lines());
  std::vector<std::size_t> depths(bones.size());
  std::vector<BoneRow> rows;
  for (const std::size_t index : creature_descendants(bones, std::nullopt)) {
    const cxops::Bone& bone = bones[index];
    // Needs each parent to come before its children in the walk: a root stays at 0, its child gets
    // 1 and a grandchild 2.
    if (bone.parent) depths[index] = depths[*bone.parent] + 1;
    rows.push_back({bone.name, depths[index], mxops::length(bone.tail - bone.head),
                    lines.find(bone.name), lines.find_twin(bone.name)});
  }
  return rows;
}

std::vector<BoneSegment> project_bones(const ViewFrame& frame, std::span<const cxops::Bone> bones) {
  std::vector<BoneSegment> segments;
  if (!frame.settings.fit) return segments;
  for (const cxops::Bone& bone : bones) {
    segments.push_back({project_to_view(frame, bone.head), project_to_view(frame, bone.tail)});
  }
  return segments;
}

std::optional<std::size_t> pick_bone(std::span<const BoneSegment> segments, mxops::Float2 pointer) {
  // The test comes before the decrement, so the unsigned index runs from the last segment down to
  // 0, and an empty span ends at once.
  for (std::size_t i = segments.size(); i-- > 0;) {
    if (distance_to(segments[i], pointer) < pick_distance) return i;
  }
  return std::nullopt;
}

}  // namespace quorvane
