/*
 * Writes the texts shown over the 3D views of the mesh and the creature. A shared template fills
 * in what both have, namely status, hint, atlas error and program pointer, and each public
 * function then adds its own messages. Nothing is stored: captions are made afresh from the
 * workspace on each call.
 */
#include "workspaces/orbit_captions.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

// Works for any workspace with a `view`, an `atlas` and a `document` that has a program pointer
// and a line count.
template <class Workspace>
OrbitCaptions shared_captions(const Workspace& workspace, const mxops::Mesh& mesh,
                              std::string_view last_hint) {
  const View3d& view = workspace.view;
  OrbitCaptions captions{
      .status = fmt::format("{} · {:.0f}° / {:.0f}° · {:.2f}×", mesh_counts_text(mesh, " · "),
                            view.yaw, view.pitch, view.zoom),
      .hint = fmt::format(
          "Drag: orbit · Shift or middle drag: pan · Wheel: zoom · Double-click: reset · {}",
          last_hint)};
  // An atlas that failed to load gives this one message only: with no atlas held, the callers find
  // no missing regions to add.
  if (const auto& error = workspace.atlas.error()) captions.texture_problems.push_back(*error);
  if (const auto pointer = workspace.document.program_pointer()) {
    captions.pointer = fmt::format("Running lines 1–{} of {} · Final is off", *pointer,
                                   workspace.document.line_count());
  }
  return captions;
}

}  // namespace

OrbitCaptions mesh_captions(const MeshWorkspace& workspace, const ViewSubject& subject) {
  OrbitCaptions captions = shared_captions(workspace, subject.mesh, "Right-click: add");
  if (subject.mesh.faces.empty()) {
    captions.nothing_built = subject.group_name
                                 ? "This group builds nothing yet."
                                 : "Nothing built yet: add a shape, such as  box 1 1 1 chamfer 0.1";
  }
  if (subject.group_name) {
    captions.group =
        fmt::format("Group {} — select a line outside it to see the model", *subject.group_name);
  }
  // Checks the whole document's result, not the subject, so regions missing outside the shown
  // group are listed too.
  if (const auto& atlas = workspace.atlas.atlas()) {
    for (const Problem& missing : mxops::missing_regions(workspace.document.result(), *atlas)) {
      captions.texture_problems.push_back(
          fmt::format("line {}: {}", missing.line + 1, missing.message));
    }
  }
  return captions;
}

OrbitCaptions creature_captions(const CreatureWorkspace& workspace) {
  const cxops::Creature& shown = workspace.document.shown_result();
  OrbitCaptions captions = shared_captions(workspace, shown.mesh, "Click a bone: select its line");
  // The bone count goes in front of the shared status, which is read before it is replaced.
  captions.status = fmt::format("{} bones · {}", shown.bones.size(), captions.status);
  if (shown.mesh.faces.empty()) {
    captions.nothing_built =
        shown.bones.empty()
            ? "Nothing built yet: add a bone, such as  bone root from 0 0 0 to 0 1 0"
            : "Bones, but no chain or part on them yet";
  }
  // Like the mesh's check, this covers the whole document, while the counts above describe only
  // what is shown.
  for (const std::string& name : missing_creature_regions(workspace)) {
    captions.texture_problems.push_back(
        fmt::format("the texture has no region named \"{}\"", name));
  }
  return captions;
}

}  // namespace quorvane
