/*
 * Shows a preview window with view sliders, then the settings of the workspace at hand, then the
 * picture. The settings come first, so the key for the picture is built after this frame's edits.
 * The picture is rendered and uploaded through a cache: the key gathers what it depends on, and
 * the cached value is the caption or the error that goes with the texture. Image settings live in
 * an op and are written back as an edit of its line, while atlas settings are changed in place.
 */
#include "gui/pixels/sdf_window.h"

#include "gui/pixels/sdf_form.h"
#include "gui/widgets/widgets.h"
#include "host/out_of_memory.h"
#include "shell/app.h"

namespace quorvane {
namespace {

constexpr ui::Vec2 first_size{460, 560};
constexpr float slider_length = 160;
// When the settings leave the picture less room than this, the whole window scrolls.
constexpr float least_picture_height = 120;
constexpr ui::Colour message_colour = ui::rgb(0xa0a0a0);

template <class T>
void slider_row(std::string_view name, T& value, double least, double most,
                std::string_view suffix = {}, std::string_view help = {}) {
  // Label, slider and drag value fill the three columns of the grid in view_controls, so the
  // number of widgets and of columns must agree.
  ui::label(name);
  ui::tooltip(help);
  ui::slider(name, value, {.min = least, .max = most, .length = slider_length, .tooltip = help});
  // Dragging over the slider's length covers the whole range: from 0 to 1 that is 1 / 160 =
  // 0.00625 per unit of movement.
  ui::drag_value(name, value,
                 {.speed = (most - least) / slider_length,
                  .min = least,
                  .max = most,
                  .decimals = 2,
                  .keep_zeros = true,
                  .suffix = suffix,
                  .tooltip = help,
                  .width = 52});
}

void view_controls(SdfPreview& look) {
  const ui::Grid grid("look", 3, {8, 3});
  slider_row("Zoom", look.zoom, 1, SdfPreview::max_zoom, "×");
  slider_row("Threshold", look.threshold, 0, 1);
  slider_row("Softness", look.softness, 0, SdfPreview::max_softness, {},
             "0: a hard alpha test; more: smoothstep(threshold ∓ softness)");
}

void image_settings(PixelsDocument& document) {
  const std::vector<pxops::Line>& lines = document.lines().lines;
  // The first sdf line that isn't off supplies the settings; without one the section is left out.
  const auto found = std::ranges::find_if(
      lines, [](const pxops::Line& line) { return line.op_as<pxops::SdfOp>() && !line.off; });
  if (found == lines.end()) return;
  const auto line = static_cast<std::size_t>(found - lines.begin());
  if (!ui::collapsing_section("image", fmt::format("Line {}: sdf settings", line + 1), false))
    return;
  pxops::SdfOp op = *found->op_as<pxops::SdfOp>();
  if (image_sdf_form(op.settings)) document.set_line_op(line, op, Gesture{"sdf settings", line});
}

void atlas_settings(TextWorkspace& text) {
  if (!ui::collapsing_section("atlas", "Atlas settings", true)) return;
  atlas_sdf_form(text.atlas_settings, text.field_settings);
}

}  // namespace

void SdfWindow::draw(App& app) {
  const ui::Window window("SDF preview", app.sdf_preview.open, first_size);
  view_controls(app.sdf_preview);
  if (app.workspace == WorkspaceKind::Pixels) image_settings(app.pixels.document);
  if (app.workspace == WorkspaceKind::Text) atlas_settings(app.text);
  ui::separator();
  picture(app);
}

void SdfWindow::picture(App& app) {
  const PixelsDocument& image = app.pixels.document;
  const Key key{app.workspace, image.version(), image.program_pointer(), sdf_atlas_key(app.text),
                app.sdf_preview};
  // An error is cached like a caption, so a failed drawing isn't tried again until the key
  // changes.
  const Result<Caption>& caption = caption_.get(key, [&] { return upload(app); });
  if (!caption) return ui::label(caption.error(), ui::style::body.in(message_colour));

  ui::label(caption->description);
  for (const std::string& warning : caption->warnings)
    ui::label(warning, ui::style::body.in(ui::theme::warning));
  const float room = std::max(ui::available_rect().height(), least_picture_height);
  const ui::ScrollArea scroll("field", {.horizontal = true, .max_height = room});
  // One texture pixel covers one screen pixel, whatever the scale of the display.
  ui::image(texture_, texture_.size() / ui::pixels_per_point());
}

Result<SdfWindow::Caption> SdfWindow::upload(App& app) {
  // Either step can return its error early, so the texture is replaced only after both have
  // succeeded.
  OPTEXT_TRY(SdfSource source, sdf_source(app.workspace, app.pixels.document, app.text));
  OPTEXT_TRY(const sdf::Preview drawn,
             catch_out_of_memory([&] { return sdf_preview_image(source, app.sdf_preview); }));
  texture_.upload(drawn.width, drawn.height, drawn.rgba);
  return Caption{std::move(source.description), std::move(source.warnings)};
}

}  // namespace quorvane
