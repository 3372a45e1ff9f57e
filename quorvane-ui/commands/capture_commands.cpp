// The commands that answer with a picture, and view.sdf, which sets the defaults of capture.sdf.
#include <optext/numbers.h>
#include <pxops/png.h>

#include "commands/groups.h"
#include "commands/support.h"
#include "host/clamped.h"
#include "outputs/capture.h"
#include "shell/app.h"
#include "workspaces/sdf_source.h"

namespace quorvane {
namespace {

// Shared by both capture commands. The capture is taken by value so that its text can be moved
// out; the pixels are only read, to be encoded as PNG. Width and height go along beside the
// encoded bytes, so a receiver need not decode them to know the size.
CommandOutput picture_output(Capture capture, std::string file_name) {
  return {.text = std::move(capture.text),
          .image = CommandImage{pxops::png::rgba(capture.width, capture.height, capture.rgba),
                                capture.width, capture.height},
          .file_name = std::move(file_name)};
}

// Gathers the arguments of every kind of workspace into one set, without checking that they suit
// the one showing. What was not given stays empty, which leaves the choice of a default to the
// capture function. The one failure raised here is a line that line_argument refuses.
Result<CaptureOptions> capture_options(const WorkspaceDocument& document, const CommandArgs& args) {
  CaptureOptions options{.group = args.string("group"),
                         .zoom = args.number("zoom"),
                         .size = args.number("size"),
                         .wire = args.boolean("wire"),
                         .grid = args.flag("grid"),
                         .text = args.string("text"),
                         .glyph = args.string("glyph")};
  // The angles are set only when given, so that an absent one stays different from an angle of 0.
  if (const auto yaw = args.number("yaw")) options.yaw = clamped_float(*yaw);
  if (const auto pitch = args.number("pitch")) options.pitch = clamped_float(*pitch);
  // A sound is captured as it plays, so a line number means nothing to it.
  if (args.contains("upto") && document.kind() != WorkspaceKind::Sound) {
    OPTEXT_TRY(const std::size_t index, line_argument(document, args, "upto"));
    // An index becomes a count that takes in the line itself: index 4 gives upto 5, the document
    // as it stands after its fifth line.
    options.upto = index + 1;
  }
  return options;
}

// Mesh and creature also get the pixel workspace, which holds the image that they are textured
// with. Each function ignores or uses the options as it sees fit.
Result<Capture> capture_showing(App& app, Host& host, const CaptureOptions& options) {
  switch (app.workspace) {
    case WorkspaceKind::Pixels: return capture_pixels(app.pixels, options);
    case WorkspaceKind::Mesh: return capture_mesh(app.mesh, app.pixels, host, options);
    case WorkspaceKind::Creature: return capture_creature(app.creature, app.pixels, host, options);
    case WorkspaceKind::Sound: return capture_sound(app.sound, options);
    // Text leaves the switch to reach the last return, so that every path returns a value. With no
    // default, a compiler can warn when a new kind is not handled.
    case WorkspaceKind::Text: break;
  }
  return capture_text(app.text, options);
}

CommandReply capture_canvas(App& app, Host& host, const CommandArgs& args) {
  // Settled first, because both the line given as upto and the picture must refer to the ops as
  // they now stand.
  const WorkspaceDocument& document = settled_document(app, host);
  OPTEXT_TRY(const CaptureOptions options, capture_options(document, args));
  OPTEXT_TRY(Capture capture, capture_showing(app, host, options));
  // The file is named after the document: a stem of "hero" gives "hero.png".
  return picture_output(std::move(capture), document.display_stem() + ".png");
}

CommandSpec capture_canvas_command() {
  return {
      .name = "capture.canvas",
      .description =
          "What the workspace showing makes, as a PNG. An image: pixel-exact, each pixel an "
          "integer number of pixels across (nearest neighbour, never smoothed). A mesh or a "
          "creature: shaded from the camera's angle (or --yaw/--pitch), with --wire for the "
          "polygon edges; a creature in its rest pose, textured when its atlas is found. A sound: "
          "the waveform of what plays (the selected group or pattern alone, or the whole), with "
          "its length, peak and loudness. A font: --text set at sizes 1 to 4 (or --size), kerned, "
          "pixel-exact; or with --glyph, one glyph enlarged on its grid with the metrics and its "
          "advance. --upto shows how it stands after a line; --group shows a group (a font's part) "
          "on its own.",
      .params =
          {number_param(
               "zoom",
               "An image: screen pixels per image pixel (default: the largest that keeps the "
               "capture within 768 pixels). A mesh: 1 fits it (the default), 2 is twice as close."),
           number_param("upto", "Capture it as it stands after this line."),
           string_param("group", "Capture this group instead."),
           boolean_param("grid", "An image: draw the pixel grid (at a zoom of 4 or more)."),
           number_param("yaw", "A mesh: degrees around (default: the view's)."),
           number_param("pitch", "A mesh: degrees down (default: the view's)."),
           boolean_param("wire", "A mesh: draw the polygon edges (default: as the view does)."),
           number_param(
               "size",
               "A mesh: the capture's side in pixels (default 640). A sound: the waveform's width "
               "(default 1024). A font: the one size to set (default 1 to 4)."),
           string_param("text", "A font: the text to set (default: the specimen's)."),
           string_param(
               "glyph",
               "A font: one character's glyph, enlarged with its metrics, at --size (default 1).")},
      .handler = capture_canvas};
}

// Works on a copy and returns it, so each caller decides whether the change lasts: capture_sdf
// uses it for one picture, view_sdf stores it. Arguments not given keep the values passed in.
// Those out of range are clamped, not refused: a threshold of 1.5 becomes 1, a zoom of 0 becomes
// 1.
SdfPreview with_arguments(SdfPreview look, const CommandArgs& args) {
  if (const auto zoom = args.number("zoom"))
    look.zoom = clamped_whole(*zoom, 1, SdfPreview::max_zoom);
  if (const auto value = args.number("threshold")) look.threshold = clamped_float(*value, 0, 1);
  if (const auto value = args.number("softness")) {
    look.softness = clamped_float(*value, 0, SdfPreview::max_softness);
  }
  return look;
}

CommandReply capture_sdf(App& app, Host& host, const CommandArgs& args) {
  // The SDF is read from the results of the ops, so they have to be settled before sdf_source
  // looks at them.
  settled_document(app, host);
  const SdfPreview look = with_arguments(app.sdf_preview, args);
  // Fails here, before anything is drawn, when the workspace showing has no SDF to give.
  OPTEXT_TRY(const SdfSource source, sdf_source(app.workspace, app.pixels.document, app.text));
  sdf::Preview picture = sdf_preview_image(source, look);
  // Reports the values after clamping, so that someone who asked for a threshold of 3 reads that 1
  // was used.
  std::string text = fmt::format("{} Drawn {}×{}, threshold {}, softness {}.", source.description,
                                 picture.width, picture.height, optext::number_text(look.threshold),
                                 optext::number_text(look.softness));
  // Warnings do not stop the capture; each follows on a line of its own.
  for (const std::string& warning : source.warnings) text += "\nNote: " + warning;
  return picture_output({std::move(text), std::move(picture.rgba), picture.width, picture.height},
                        "sdf.png");
}

CommandSpec capture_sdf_command() {
  return {.name = "capture.sdf",
          .description =
              "Capture the SDF as a shader draws it, magnified (sdf::magnify: bilinear between "
              "texel centres, then smoothstep(threshold ∓ softness)): the pixel document's sdf op "
              "as the program pointer leaves it, or the text workspace's atlas. Defaults are the "
              "SDF preview's.",
          .params = {number_param("zoom", "Pixels per texel, 1 to 32."),
                     number_param("threshold", "0 to 1."), number_param("softness", "0 to 0.5.")},
          .handler = capture_sdf};
}

CommandReply view_sdf(App& app, Host&, const CommandArgs& args) {
  // A reference to the app's own settings, so what is set here also becomes the default of later
  // capture.sdf calls.
  SdfPreview& look = app.sdf_preview;
  look = with_arguments(look, args);
  // Decided after the other arguments, which do not touch it. Without --open it flips even when
  // another argument was given: --zoom 8 alone shows a hidden preview and hides a shown one.
  look.open = args.boolean("open").value_or(!look.open);
  return done(fmt::format("SDF preview {}: {}×, threshold {}, softness {}.",
                          look.open ? "shown" : "hidden", look.zoom,
                          optext::number_text(look.threshold), optext::number_text(look.softness)));
}

CommandSpec view_sdf_command() {
  return {.name = "view.sdf",
          .description =
              "Show or hide the SDF preview window (the pixel document's sdf op, or the text "
              "workspace's atlas, drawn as a shader alpha-tests it) and set how it draws: --zoom "
              "screen pixels per texel, --threshold the value the edge is drawn at, --softness "
              "half the width of the smoothstep about it (0: a hard alpha test).",
          .params = {boolean_param("open", "Show it (default: flip)."),
                     number_param("zoom", "1 to 32."),
                     number_param("threshold", "0 to 1 (0.5 by default)."),
                     number_param("softness", "0 to 0.5.")},
          .handler = view_sdf};
}

}  // namespace

// Commands missing from this list are not offered anywhere, as build_command_table takes only what
// it returns.
std::vector<CommandSpec> capture_commands() {
  return {capture_canvas_command(), capture_sdf_command(), view_sdf_command()};
}

}  // namespace quorvane
