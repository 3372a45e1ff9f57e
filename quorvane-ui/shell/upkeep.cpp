#include "shell/upkeep.h"

#include "shell/app.h"

namespace quorvane {
namespace {

constexpr double waiting_command_period = 0.03;

}  // namespace

std::optional<double> keep_up(App& app, Host& host, double now) {
  if (app.workspace == WorkspaceKind::Text) load_base_font(app.text.document, host);
  app.console.run_queue(app, host);
  if (app.console.is_waiting()) return now + waiting_command_period;
  return std::nullopt;
}

bool is_working(const App& app) {
  const bool sound_shows = app.workspace == WorkspaceKind::Sound && !app.examples_open;
  return sound_shows && app.sound.renders.job;
}

}  // namespace quorvane
