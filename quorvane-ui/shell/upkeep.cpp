/*
 * Does the work that is due before a frame: the base font while the text workspace shows, then
 * queued commands, then the atlases. A waiting command decides the time to call again before a
 * followed file does.
 */
#include "shell/upkeep.h"

#include "shell/app.h"

namespace quorvane {
namespace {

constexpr double waiting_command_period = 0.03;

// True when the workspace showing takes its atlas from a file, which may change at any time.
bool refresh_atlases(App& app, Host& host, double now) {
  // Both run before the choice, so the hidden workspace keeps up too.
  const bool mesh = refresh_mesh_atlas(app.mesh, app.pixels.document, host, now);
  const bool creature = refresh_creature_atlas(app.creature, app.pixels.document, host, now);
  return app.workspace == WorkspaceKind::Mesh
             ? mesh
             : app.workspace == WorkspaceKind::Creature && creature;
}

}  // namespace

std::optional<double> keep_up(App& app, Host& host, double now) {
  if (app.workspace == WorkspaceKind::Text) load_base_font(app.text.document, host);
  // Commands run first, so a workspace or document they change is what the atlas refresh sees.
  app.console.run_queue(app, host);
  const bool follows_file = refresh_atlases(app, host, now);
  if (app.console.is_waiting()) return now + waiting_command_period;
  if (follows_file) return now + atlas_read_period;
  return std::nullopt;
}

bool is_working(const App& app) {
  const bool sound_shows = app.workspace == WorkspaceKind::Sound && !app.examples_open;
  return sound_shows && app.sound.renders.job;
}

}  // namespace quorvane
