// view.*: how the flat views show a document. None of these is an edit.
#include <optext/numbers.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "commands/groups.h"
#include "host/clamped.h"
#include "shell/app.h"

namespace quorvane {
namespace {

// The parameter texts below spell these limits out as 1 to 4 and 1 to 64, so a change here needs a
// change there.
constexpr std::uint32_t max_preview_zoom = 4;
constexpr std::uint32_t max_glyph_size = 4;
constexpr float max_canvas_zoom = 64.0f;

// In the order of Backdrop.
constexpr std::array<std::string_view, 3> backdrop_words = {"checker", "dark", "light"};

CommandReply view_preview(App& app, Host&, const CommandArgs& args) {
  PixelPreview& preview = app.pixels.preview;
  // An absent zoom passes the current one back in, so a call that gives just a backdrop leaves the
  // zoom as it was. With neither argument the command simply reports the present settings.
  preview.zoom = clamped_whole(args.number("zoom").value_or(preview.zoom), 1, max_preview_zoom);
  if (const auto word = args.string("backdrop")) {
    // The word's place in the table is the enum's value: "dark" is at index 1 and becomes Backdrop
    // 1. A word outside the table would give 3, past the last backdrop, so the words that the spec
    // allows must match the table.
    preview.backdrop =
        static_cast<Backdrop>(std::ranges::find(backdrop_words, *word) - backdrop_words.begin());
  }
  return done(fmt::format("Preview at {}× on {}.", preview.zoom,
                          backdrop_words[static_cast<std::size_t>(preview.backdrop)]));
}

CommandSpec view_preview_command() {
  return {.name = "view.preview",
          .description =
              "Set the preview's zoom (screen pixels per image pixel, 1 by default: the image as "
              "the game shows it) and what is behind its transparent pixels.",
          .params = {number_param("zoom", "1 to 4."),
                     enum_param("backdrop", {"checker", "dark", "light"},
                                "What shows through transparent pixels.")},
          .handler = view_preview};
}

CommandReply view_fit(App& app, Host&, const CommandArgs&) {
  // This only leaves a request; no zoom is worked out here. view_zoom withdraws it, so that a zoom
  // given afterwards is not replaced by the fit.
  app.pixels.canvas.fit_request = true;
  return done("Fitted.");
}

CommandSpec view_fit_command() {
  return {
      .name = "view.fit", .description = "Zoom the canvas to fit the window.", .handler = view_fit};
}

// One argument has three meanings, chosen by the workspace showing. Whatever is neither Text nor
// Sound falls through to the pixel canvas.
CommandReply view_zoom(App& app, Host&, const CommandArgs& args) {
  const double zoom = args.number("zoom").value_or(1);
  if (app.workspace == WorkspaceKind::Text) {
    app.text.view.size = clamped_whole(zoom, 1, max_glyph_size);
    return done(fmt::format("The glyph view shows size {}.", app.text.view.size));
  }
  if (app.workspace == WorkspaceKind::Sound) {
    SoundViewState& view = app.sound.view;
    // Sound has a lower limit but no upper one here: 0.5 becomes 1, while 500 stays 500.
    view.zoom = std::max(zoom, 1.0);
    // Without `at` this stores none, which also replaces a request left by an earlier call.
    view.centre_request = args.number("at");
    view.follow = false;
    return done(fmt::format("Time line zoomed {}×.", optext::number_text(view.zoom)));
  }
  CanvasView& canvas = app.pixels.canvas;
  // Both limits are whole numbers, so rounding after the clamp cannot leave the range: 2.6 becomes
  // 3 and 100 becomes 64.
  canvas.zoom = std::round(clamped_float(zoom, 1.0f, max_canvas_zoom));
  canvas.fit_request = false;
  return done(fmt::format("Zoom {}×.", optext::number_text(canvas.zoom)));
}

CommandSpec view_zoom_command() {
  return {.name = "view.zoom",
          .description =
              "Set the canvas zoom: screen pixels per image pixel. In the sound workspace, zoom "
              "the waveform's and the mixer lanes' time line instead: 1 shows it all, 4 a quarter "
              "of it. In the text workspace, the size the glyph view shows (1 to 4).",
          .params = {number_param("zoom", "1 to 64; for sound, 1 or more.").as_required(),
                     number_param("at", "Sound: the second to centre on.")},
          .handler = view_zoom};
}

CommandReply view_grid(App& app, Host&, const CommandArgs& args) {
  // The reference picks the flag to change, so the flip and the reply below work on the same one.
  // The sound workspace has no grid of its own here and gets the canvas's.
  bool& grid = app.workspace == WorkspaceKind::Text ? app.text.view.grid : app.pixels.canvas.grid;
  // Without `on`, the old value is read and negated before the assignment.
  grid = args.boolean("on").value_or(!grid);
  return done(grid ? "Grid on." : "Grid off.");
}

CommandSpec view_grid_command() {
  return {
      .name = "view.grid",
      .description =
          "Show or hide the pixel grid (the canvas's, or the glyph view's in the text workspace).",
      .params = {boolean_param("on", "Show it (default: flip).")},
      .handler = view_grid};
}

CommandReply view_pointer(App& app, Host&, const CommandArgs& args) {
  WorkspaceDocument& document = app.document();
  const std::size_t count = document.line_count();
  // None stands for Final and differs from 0, which runs no line at all.
  std::optional<std::size_t> position;
  if (const auto line = args.number("line")) {
    // Zero and the line count itself are both allowed, since the pointer stands after a line. With
    // 10 lines, 0 to 10 pass, while 11, -1 and 2.5 are refused. The cast below relies on this
    // check.
    if (*line < 0 || *line != std::floor(*line) || *line > static_cast<double>(count)) {
      return fail("line {} is not between 0 and {}", optext::number_text(*line), count);
    }
    position = static_cast<std::size_t>(*line);
  }
  document.set_program_pointer(position);
  // The reply is built from what the document now holds, not from the argument.
  const std::optional<std::size_t> pointer = document.program_pointer();
  if (!pointer) return done("Final: every line runs.");
  return done(fmt::format("Showing the result after line {} of {}.", *pointer, count));
}

CommandSpec view_pointer_command() {
  return {.name = "view.pointer",
          .description =
              "Move the program pointer of the workspace showing: the view shows the image or mesh "
              "as it stands after line N, and later lines are dimmed (not run). Without a line, "
              "back to Final: every line runs. Edits keep the pointer with its line; lines added "
              "right after it are taken in.",
          .params = {number_param("line", "Run lines 1 to N (0: none). Omit for Final.")},
          .handler = view_pointer};
}

}  // namespace

std::vector<CommandSpec> view_commands() {
  return {view_preview_command(), view_fit_command(), view_zoom_command(), view_grid_command(),
          view_pointer_command()};
}

}  // namespace quorvane
