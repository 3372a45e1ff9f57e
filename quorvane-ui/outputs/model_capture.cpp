// The captures of a mesh and of a creature.
#include <optext/numbers.h>

#include <algorithm>

#include "host/clamped.h"
#include "outputs/capture.h"
#include "workspaces/creature/workspace.h"
#include "workspaces/mesh/workspace.h"
#include "workspaces/pixels/workspace.h"
#include "workspaces/view_subject.h"

namespace quorvane {
namespace {

// A capture is square, so one side length covers width and height. The size asked for is held to
// `min_side` and `max_side`: 5000 becomes 2048, and 10 becomes 64.
constexpr std::uint32_t default_side = 640;
constexpr std::uint32_t min_side = 64;
constexpr std::uint32_t max_side = 2048;

// The picture, with `description` followed by the angle and the size.
Capture picture_of(const ViewSubject& subject, const View3d& view, const AtlasCache& atlas,
                   const CaptureOptions& options, std::string_view description) {
  // The default goes through the same clamp as a size that was asked for, so it has to stay
  // between the two bounds.
  const std::uint32_t side = clamped_whole(options.size.value_or(default_side), min_side, max_side);
  // Angles and wireframe that the options leave out come from the workspace's view, and so does
  // the light. Zoom is the exception: left out, it is 1.0 and not the view's own, so the framing
  // does not depend on how far that view is zoomed.
  const mxops::PreviewSettings settings{
      .fit = subject.fit,
      .light = view.light,
      .width = side,
      .height = side,
      .yaw = options.yaw.value_or(view.yaw),
      .pitch = options.pitch.value_or(view.pitch),
      .zoom = clamped_float(options.zoom.value_or(1.0), min_view_zoom, max_view_zoom),
      .wireframe = options.wire.value_or(view.wireframe)};
  // The text gives the angles from `settings`, after the defaults were filled in, so a caller who
  // named none still learns which were used.
  return {fmt::format("{}; seen from yaw {} pitch {}, {}×{}.", description,
                      optext::number_text(settings.yaw), optext::number_text(settings.pitch), side,
                      side),
          mxops::preview::render(subject.mesh, subject.materials, settings,
                                 atlas.texture(subject.region_names)),
          side, side};
}

std::string subject_name(std::string_view noun, const CaptureOptions& options) {
  if (options.upto) return fmt::format("the {} after line {}", noun, *options.upto);
  return fmt::format("the {}", noun);
}

// The model's mesh, or the named group's; null when there is no such group.
const mxops::Mesh* find_mesh(const mxops::Build& build, const std::optional<std::string>& group) {
  // The pointer leads into `build`, which must outlive it. Of groups that share a name, the first
  // is found.
  if (!group) return &build.mesh;
  const auto found = std::ranges::find(build.groups, *group, &mxops::Group::name);
  return found == build.groups.end() ? nullptr : &found->mesh;
}

// Gives nothing for a creature that names no texture, so a missing atlas is reported just where
// one was wanted. The views are of literals and stay valid.
std::string_view texture_note(const cxops::Creature& creature, const AtlasCache& cache) {
  if (!creature.texture) return "";
  return cache.atlas() ? ", textured" : ", its texture not found";
}

}  // namespace

// Refreshes the atlas, picks the build and the part to show, then hands both to `picture_of`,
// which only reads them.
Result<Capture> capture_mesh(MeshWorkspace& mesh, const PixelWorkspace& pixels, Host& host,
                             const CaptureOptions& options) {
  refresh_mesh_atlas(mesh, pixels.document, host);
  // Declared out here because `build` and `shown` refer into it until the picture is made.
  std::optional<mxops::Build> partial;
  if (options.upto) partial = mesh.document.lines().build_with(*options.upto);
  const mxops::Build& build = partial ? *partial : mesh.document.result();

  // Looked up in the build being shown, so with `upto` a group that this build does not hold is
  // refused, even if the full document has it.
  const mxops::Mesh* shown = find_mesh(build, options.group);
  if (!shown) return fail("no group named \"{}\"", *options.group);
  // The same part of the full model, for the framing. It is null when the full result has no such
  // group, and the shown part then stands in.
  const mxops::Mesh* whole = find_mesh(mesh.document.result(), options.group);
  const std::string name =
      options.group ? "group " + *options.group : subject_name("mesh", options);
  return picture_of({*shown, build.materials, build.region_names,
                     framing_sphere(whole ? *whole : *shown, *shown)},
                    mesh.view, mesh.atlas, options,
                    fmt::format("{}: {}", name, mesh_counts_text(*shown, ", ")));
}

Result<Capture> capture_creature(CreatureWorkspace& creature, const PixelWorkspace& pixels,
                                 Host& host, const CaptureOptions& options) {
  refresh_creature_atlas(creature, pixels.document, host);
  std::optional<cxops::Creature> partial;
  // The partial creature is built from the text of the leading lines. The document's own result is
  // left as it is, and still serves for the framing below.
  if (options.upto) partial = cxops::build_str(creature.document.lines().text_upto(*options.upto));
  const cxops::Creature& whole = creature.document.result();
  const cxops::Creature& shown = partial ? *partial : whole;

  // The mesh, materials and region names all come from `shown`, and the whole mesh goes to the
  // framing alone. The bone and mesh counts are those of the shown part too.
  return picture_of(
      {shown.mesh, shown.materials, shown.region_names, framing_sphere(whole.mesh, shown.mesh)},
      creature.view, creature.atlas, options,
      fmt::format("{}: {} bones, {}{}", subject_name("creature", options), shown.bones.size(),
                  mesh_counts_text(shown.mesh, ", "), texture_note(shown, creature.atlas)));
}

}  // namespace quorvane
