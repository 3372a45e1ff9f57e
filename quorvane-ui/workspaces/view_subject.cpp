/*
 * Gathers what a 3D view draws from a mesh or creature document. The mesh, materials and names
 * come from the evaluation that the program pointer leaves, while the framing comes first from the
 * whole one. The subject refers into those results and copies neither mesh nor materials.
 */
#include "workspaces/view_subject.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace quorvane {
namespace {

using namespace mxops::vector_operators;

constexpr float min_skeleton_radius = 0.1f;

// A group that the build has not reached yields an empty mesh. That mesh is static because the
// caller keeps the reference.
const mxops::Mesh& group_mesh(const mxops::Build& build, std::size_t line) {
  static const mxops::Mesh nothing;
  const auto found = std::ranges::find(build.groups, line, &mxops::Group::line);
  return found == build.groups.end() ? nothing : found->mesh;
}

// The sphere is centred on the joints' bounding box and reaches the farthest joint. One bone from
// (0, 0, 0) to (0, 2, 0) gives centre (0, 1, 0) and radius 1. The minimum keeps the radius above
// zero when the joints coincide.
std::optional<mxops::PreviewFit> sphere_around(std::span<const cxops::Bone> bones) {
  std::vector<mxops::Float3> joints;
  for (const cxops::Bone& bone : bones) joints.insert(joints.end(), {bone.head, bone.tail});
  const std::optional<mxops::Bounds> bounds = mxops::bounds_of(joints);
  if (!bounds) return std::nullopt;
  mxops::PreviewFit fit{bounds->centre(), min_skeleton_radius};
  for (const mxops::Float3& joint : joints) {
    fit.radius = std::max(fit.radius, mxops::length(joint - fit.centre));
  }
  return fit;
}

}  // namespace

std::optional<mxops::PreviewFit> framing_sphere(const mxops::Mesh& whole,
                                                const mxops::Mesh& shown) {
  const std::optional<mxops::Bounds> bounds = (whole.positions.empty() ? shown : whole).bounds();
  if (!bounds) return std::nullopt;
  return mxops::PreviewFit::around(*bounds);
}

ViewSubject mesh_view_subject(const MeshDocument& document) {
  const mxops::Build& whole = document.result();
  const mxops::Build& shown = document.shown_result();
  const std::optional<std::size_t> selection = document.selection();
  const auto group = selection ? document.lines().group_of(*selection) : std::nullopt;
  // Both branches are references to lasting meshes, so the subject can hold this one after the
  // function returns.
  const mxops::Mesh& mesh = group ? group_mesh(shown, *group) : shown.mesh;
  std::optional<std::string> name;
  if (group) name = document.line(*group).op_as<mxops::GroupOp>()->name;
  return {.mesh = mesh,
          .materials = shown.materials,
          .region_names = shown.region_names,
          .fit = framing_sphere(group ? group_mesh(whole, *group) : whole.mesh, mesh),
          .group_name = std::move(name),
          .key = {document.version(), document.program_pointer(), group}};
}

ViewSubject creature_view_subject(const CreatureDocument& document) {
  const cxops::Creature& whole = document.result();
  const cxops::Creature& shown = document.shown_result();
  const std::optional<mxops::PreviewFit> fit = framing_sphere(whole.mesh, shown.mesh);
  // The bones are tried only when neither mesh has points to frame, and they are taken from the
  // whole creature so that the view holds still as the pointer moves.
  return {.mesh = shown.mesh,
          .materials = shown.materials,
          .region_names = shown.region_names,
          .fit = fit ? fit : sphere_around(whole.bones),
          .key = {document.version(), document.program_pointer()}};
}

std::string mesh_counts_text(const mxops::Mesh& mesh, std::string_view separator) {
  return fmt::format("{1} corners{0}{2} faces{0}{3} triangles", separator, mesh.positions.size(),
                     mesh.faces.size(), mesh.triangle_count());
}

}  // namespace quorvane
