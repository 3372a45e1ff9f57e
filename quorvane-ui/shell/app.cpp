/*
 * Finds the document that belongs to a workspace kind and builds on that the steps that concern
 * the whole editor: listing what is unsaved and ending gestures. Loading instead calls the
 * workspace's own loader, then changes what shows.
 */
#include "shell/app.h"

#include <array>
#include <utility>

namespace quorvane {

// Members are built in the order of their declaration, so console_log exists before the console is
// given it. The callback holds `this`, so an App must stay at its address.
App::App(std::vector<CommandSpec> commands)
    : console(std::move(commands), console_log, [this] { examples_open = false; }) {}

const WorkspaceDocument& App::document(WorkspaceKind kind) const {
  // Indexed by the enum's value, so the order must match it. A kind without an entry here would
  // yield a null pointer.
  const std::array<const WorkspaceDocument*, workspace_kinds.size()> documents = {
      &pixels.document, &mesh.document, &sound.document, &text.document, &creature.document};
  return *documents[static_cast<std::size_t>(kind)];
}

WorkspaceDocument& App::document(WorkspaceKind kind) {
  return const_cast<WorkspaceDocument&>(std::as_const(*this).document(kind));
}

void load_document(App& app, WorkspaceKind kind, std::string_view text,
                   std::optional<std::string> path) {
  switch (kind) {
    case WorkspaceKind::Pixels: load_pixels_document(app.pixels, text, std::move(path)); break;
    case WorkspaceKind::Mesh: load_mesh_document(app.mesh, text, std::move(path)); break;
    case WorkspaceKind::Sound: load_sound_document(app.sound, text, std::move(path)); break;
    case WorkspaceKind::Text: load_text_document(app.text, text, std::move(path)); break;
    case WorkspaceKind::Creature:
      load_creature_document(app.creature, text, std::move(path));
      break;
  }
  app.workspace = kind;
  app.examples_open = false;
}

std::vector<std::string> unsaved_document_names(const App& app) {
  std::vector<std::string> names;
  for (const WorkspaceKind kind : listed_workspace_kinds) {
    if (app.document(kind).dirty()) names.push_back(app.document(kind).display_name());
  }
  return names;
}

void end_gestures(App& app) {
  for (const WorkspaceKind kind : workspace_kinds) app.document(kind).end_gesture();
}

}  // namespace quorvane
