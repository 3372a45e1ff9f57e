// app.*: the editor as a whole.
#include <optext/numbers.h>
#include <optext/words.h>

#include "commands/groups.h"
#include "commands/status.h"
#include "commands/support.h"
#include "shell/app.h"

namespace quorvane {
namespace {

// The call to settled_document is for its effect, so that the text below describes the ops as they
// now stand. A creature takes its atlas from the pixel document, so that is refreshed after
// settling and before the text is made.
CommandReply app_status(App& app, Host& host, const CommandArgs&) {
  settled_document(app, host);
  if (app.workspace == WorkspaceKind::Creature) {
    refresh_creature_atlas(app.creature, app.pixels.document, host);
  }
  return done(app_status_text(app));
}

CommandSpec app_status_command() {
  return {.name = "app.status",
          .description =
              "Report the open document: its file, size, palette, lines, groups, regions, problems "
              "and whether it has unsaved changes.",
          .handler = app_status};
}

CommandReply app_workspace(App& app, Host&, const CommandArgs& args) {
  // Set before the reply is made, because app.document() is the document of whichever workspace is
  // showing.
  app.workspace = workspace_argument(app, args, "workspace");
  return done(
      fmt::format("Showing {}: {}.", names_of(app.workspace).name, app.document().display_name()));
}

CommandSpec app_workspace_command() {
  return {.name = "app.workspace",
          .description =
              "Show a workspace: pixels (PXOP images, the canvas), mesh (MXOP meshes, the 3D "
              "view), sound (SXOP sound effects and music, the waveform and the tracker) or text "
              "(TXOP fonts, a glyph enlarged and a specimen). Each keeps its own document; doc.*, "
              "op.*, edit.* and view.pointer act on the one showing.",
          .params = {workspace_param("workspace", "Which to show.").as_required()},
          .handler = app_workspace};
}

// Asked again until it gives an output: nullopt means still waiting. Only a stroke under way in
// the pixel document holds it up, whichever workspace is showing.
Result<std::optional<CommandOutput>> poll_idle(App& app, Host&) {
  if (app.pixels.document.in_gesture(stroke_gesture())) return std::nullopt;
  return CommandOutput{"Idle."};
}

// Answers with the poll itself rather than blocking, since the stroke it waits for can only end
// while the editor goes on handling input.
CommandReply app_wait(App&, Host&, const CommandArgs&) { return PendingCommand(poll_idle); }

CommandSpec app_wait_command() {
  return {.name = "app.wait",
          .description =
              "Wait until the editor has settled (a stroke being drawn by the user has ended). "
              "Edits replay at once, so this is rarely needed.",
          .handler = app_wait};
}

CommandReply app_environment(App& app, Host&, const CommandArgs&) {
  std::vector<std::string> lines;
  const auto add = [&](std::string_view label, const auto& value) {
    // Labels are padded to 20 columns so that the values line up; a longer label pushes its value
    // to the right and is not cut.
    lines.push_back(fmt::format("{:<20} {}", label, value));
  };
  add("quorvane", program_version);
  // Gives rows such as "pxop format" with the value 1, the same for all four languages.
  for (const char* language : {"pxop", "mxop", "sxop", "txop"}) {
    add(fmt::format("{} format", language), 1);
  }
  add("build", QUORVANE_BUILD_TYPE);
  add("os", ascii_lowercase(QUORVANE_SYSTEM));
  // The toolkit, the adapter and the window may each be unknown, and then their rows are left out.
  // The rows above need none of them, so the command has an answer in any case.
  if (const auto& toolkit = app.toolkit_info) add(toolkit->name, toolkit->version);
  if (const auto& gpu = app.adapter_info) {
    add(gpu->layer + " backend", gpu->backend);
    add("adapter", gpu->adapter);
  }
  if (const auto& window = app.window_metrics) {
    add("pixels per point", optext::number_text(window->pixels_per_point));
    add("window", fmt::format("{}×{} points", optext::number_text(window->width),
                              optext::number_text(window->height)));
  }
  return done(optext::join(lines, "\n"));
}

CommandSpec app_environment_command() {
  return {.name = "app.environment",
          .description =
              "Report the version, whether it is a debug or a release build, the OS and "
              "architecture, the GPU back end and adapter, the GUI toolkit's version, the pixels "
              "per point and the window size, for a bug report.",
          .handler = app_environment};
}

}  // namespace

// A command exists only once its spec is in this list, which build_command_table gathers.
std::vector<CommandSpec> app_commands() {
  return {app_status_command(), app_workspace_command(), app_wait_command(),
          app_environment_command()};
}

}  // namespace quorvane
