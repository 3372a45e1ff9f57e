/*
 * Gathers the creature's geometry, skin, names and bones, and makes the mirrored twins. The
 * appending methods do not test the limits, so a caller asks `check_room` first. A piece that a
 * left bone pulls on is also set aside until the next `mirror`, which adds its twin; a piece
 * appended together with its twin is never set aside. Finishing moves the creature out and leaves
 * the builder spent.
 */
#include "builder.h"

#include <algorithm>

namespace cxops {
namespace {

std::optional<std::uint16_t> find_index(const ByName<std::uint16_t>& indices,
                                        std::string_view name) {
  const auto found = indices.find(name);
  if (found == indices.end()) return std::nullopt;
  return found->second;
}

bool is_on_left(const Piece& piece, const Skeleton& skeleton) {
  // A weight of 0 is skipped, as the bone index beside it means nothing.
  const auto pulls = [&](BoneWeight w) { return w.weight > 0.0f && skeleton.is_left(w.bone); };
  return std::ranges::any_of(
      piece.skin, [&](const SkinWeights& skin) { return pulls(skin.first) || pulls(skin.second); });
}

// The reflection across X, facing outward, with the same uvs and on the opposite bones.
Piece mirror_piece(Piece piece, const Skeleton& skeleton) {
  // A plain minus would turn X = 0 into -0. Subtracting from zero gives +0, and adding zero turns
  // a -0 in Y or Z into +0.
  for (mxops::Float3& p : piece.mesh.positions) p = {0.0f - p[0], p[1] + 0.0f, p[2] + 0.0f};
  // A reflection turns the faces inward; this turns them out again.
  piece.mesh.reverse_all();
  for (SkinWeights& skin : piece.skin) {
    skin.first.bone = skeleton.opposite(skin.first.bone);
    skin.second.bone = skeleton.opposite(skin.second.bone);
  }
  return piece;
}

}  // namespace

void CreatureBuilder::report(std::size_t line, std::string message) {
  creature.problems.push_back({std::move(message), line});
}

Result<void> CreatureBuilder::check_room(const Growth& growth) const {
  if (creature.mesh.faces.size() + growth.faces > mxops::max_faces) {
    return fail("that makes more than {} faces", mxops::max_faces);
  }
  if (creature.mesh.corners.size() + growth.corners > mxops::max_corners) {
    return fail("that makes more than {} face corners", mxops::max_corners);
  }
  if (skeleton.size() + growth.bones > max_bones) return fail("too many bones");
  if (creature.materials.size() + growth.materials > mxops::max_materials) {
    return fail("too many materials");
  }
  if (creature.region_names.size() + growth.regions > mxops::max_regions) {
    return fail("too many texture regions");
  }
  return {};
}

std::optional<std::uint16_t> CreatureBuilder::find_material(std::string_view name) const {
  return find_index(material_indices_, name);
}

std::optional<std::uint16_t> CreatureBuilder::find_region(std::string_view name) const {
  return find_index(region_indices_, name);
}

std::uint16_t CreatureBuilder::material_index(const mxops::Material& material) {
  // A known name keeps its first material, and the one passed in is ignored.
  const auto [entry, is_new] = material_indices_.emplace(material.name, creature.materials.size());
  if (is_new) creature.materials.push_back(material);
  return entry->second;
}

std::uint16_t CreatureBuilder::region_index(std::string_view name) {
  const auto [entry, is_new] = region_indices_.emplace(name, creature.region_names.size());
  if (is_new) creature.region_names.emplace_back(name);
  return entry->second;
}

void CreatureBuilder::append(const Piece& piece) {
  creature.mesh.append(piece.mesh);
  creature.skin.insert(creature.skin.end(), piece.skin.begin(), piece.skin.end());
}

void CreatureBuilder::append_piece(Piece piece) {
  append(piece);
  if (!is_on_left(piece, skeleton)) return;
  // Counted before the move below empties the piece.
  unmirrored_size_.count(piece.mesh);
  unmirrored_.push_back(std::move(piece));
}

void CreatureBuilder::append_with_twin(const Piece& piece) {
  // The twins must exist before `mirror_piece` looks up the opposite bones.
  skeleton.mirror_bones();
  append(piece);
  append(mirror_piece(piece, skeleton));
}

Result<void> CreatureBuilder::mirror() {
  // A twin has as many faces and corners as its piece and reuses its materials and regions, so
  // only bones are added to the count.
  Growth growth = unmirrored_size_;
  growth.bones = skeleton.missing_twins();
  OPTEXT_CHECK(check_room(growth));

  skeleton.mirror_bones();
  for (Piece& piece : unmirrored_) append(mirror_piece(std::move(piece), skeleton));
  // Emptied so that a second `mirror` line does not add the same twins again.
  unmirrored_.clear();
  unmirrored_size_ = {};
  return {};
}

Creature CreatureBuilder::finish() && {
  creature.bones = std::move(skeleton).take_bones();
  // Stable, so problems on the same line keep the order in which they were reported.
  std::ranges::stable_sort(creature.problems, {}, &optext::LineError::line);
  return std::move(creature);
}

}  // namespace cxops
