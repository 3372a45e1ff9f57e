// The two .glb exports.
#include <cxops/glb.h>
#include <mxops/glb.h>
#include <pxops/png.h>

#include <algorithm>
#include <cmath>

#include "outputs/exports.h"
#include "workspaces/creature/workspace.h"
#include "workspaces/mesh/workspace.h"
#include "workspaces/pixels/workspace.h"

namespace quorvane {
namespace {

using namespace mxops::vector_operators;

// Ends the recursion of the template below. It has to be declared first: a float brings no
// namespace of its own to search, so a later overload would not be found.
bool is_finite(float number) { return std::isfinite(number); }

// Goes down through nested ranges: a list of vectors, then each vector, then its floats. An empty
// range counts as finite.
template <std::ranges::range Range>
bool is_finite(const Range& numbers) {
  return std::ranges::all_of(numbers, [](const auto& element) { return is_finite(element); });
}

bool has_finite_vertices(const mxops::Triangles& triangles) {
  return is_finite(triangles.positions) && is_finite(triangles.normals) && is_finite(triangles.uvs);
}

// The file holds each bone's ends, and the step to its head from its parent's.
bool has_finite_bones(const std::vector<cxops::Bone>& bones) {
  // The step is tested apart from the ends, since two finite floats can lie too far apart: 3e38
  // less -3e38 overflows to infinity. A bone without a parent has no step to test.
  return std::ranges::all_of(bones, [&](const cxops::Bone& bone) {
    return is_finite(bone.head) && is_finite(bone.tail) &&
           (!bone.parent || is_finite(bone.head - bones[*bone.parent].head));
  });
}

optext::Failure too_large() { return fail("the model has numbers too large for a .glb"); }

// Calls `write` with the atlas as a glTF texture, or with none for a null one.
template <class Write>
Bytes with_texture(const mxops::Atlas* atlas, Write write) {
  // `write` is called with two different types, which is why the callers pass generic lambdas.
  // `png` lives until `write` returns.
  if (!atlas) return write(std::nullopt);
  const Bytes png = pxops::png::rgba(atlas->width, atlas->height, atlas->rgba);
  return write(mxops::gltf::Texture{*atlas, png});
}

}  // namespace

// Problems are refused before the texture is read, and the numbers are tested before any byte is
// written.
Result<Bytes> write_mesh_glb(MeshWorkspace& mesh, const PixelWorkspace& pixels, Host& host,
                             bool split) {
  OPTEXT_CHECK(require_no_problems(mesh.document));
  refresh_mesh_atlas(mesh, pixels.document, host);
  const mxops::Build& build = mesh.document.result();
  // A build that names no regions is written without a texture, even if an atlas is loaded. The
  // pointer is borrowed from `mesh.atlas`, so nothing may refresh that before the write is done.
  const mxops::Atlas* atlas = build.region_names.empty() ? nullptr : mesh.atlas.atlas().get();
  if (!has_finite_vertices(atlas ? build.triangles_in(*atlas) : build.triangles())) {
    return too_large();
  }
  return with_texture(
      atlas, [&](const auto& texture) { return mxops::glb::write(build, split, texture); });
}

// Follows the same order as the mesh export, but tests the bones as well as the vertices, since a
// skeleton can overflow where the surface does not.
Result<Bytes> write_creature_glb(CreatureWorkspace& creature, const PixelWorkspace& pixels,
                                 Host& host) {
  OPTEXT_CHECK(require_no_problems(creature.document));
  refresh_creature_atlas(creature, pixels.document, host);
  const cxops::Creature& built = creature.document.result();
  const mxops::Atlas* atlas = creature.atlas.atlas().get();
  if (!has_finite_vertices(built.triangles(atlas).tris) || !has_finite_bones(built.bones)) {
    return too_large();
  }
  return with_texture(atlas,
                      [&](const auto& texture) { return cxops::glb::write(built, texture); });
}

}  // namespace quorvane
