/*
 * Draws the toolbar's tools, current colour, thickness and zoom, and switches tools by key.
 * Buttons and keys both walk tool_infos, so an entry there supplies the name, the hint and the key
 * together. The widgets write straight to the workspace's tools and canvas view, without going
 * through the document.
 */
#include "gui/pixels/toolbar.h"

#include <fmt/format.h>
#include <pxops/colour.h>

#include "gui/widgets/widgets.h"
#include "workspaces/pixels/palette.h"

namespace quorvane {
namespace {

void tool_row(PixelTools& tools) {
  const ui::Row row(ui::Wrap::no, {0, 0});
  for (const ToolInfo& info : tool_infos) {
    const std::string tooltip = fmt::format("{} ({})", info.hint, info.key);
    if (ui::selectable(info.name, tools.tool == info.tool,
                       {.tooltip = tooltip, .style = ui::style::body.sized(12)})) {
      tools.tool = info.tool;
    }
  }
}

void current_colour(const pxops::ColourRef& colour, const pxops::Render& render) {
  const auto index = palette_index(render, colour);
  // The palette can be indexed only once the colour is found in it; otherwise the colour's text is
  // shown as a warning.
  if (!index) {
    return ui::label(colour.text() + " is not in the palette",
                     ui::style::body.in(ui::theme::warning));
  }
  ui::colour_swatch(pxops::colour_bytes(render.image.palette[*index]), 18);
  ui::tooltip("The colour new ops draw with: pick it in the palette, or with Pick (I).");
  ui::label(colour.text(), ui::style::monospace);
}

void thickness_control(PixelTools& tools) {
  const bool stroked =
      tools.tool == Tool::Line || tools.tool == Tool::Rect || tools.tool == Tool::Ellipse;
  // With other tools the control stays in its place but takes no input, so the rest of the toolbar
  // doesn't shift.
  const ui::Disabled disabled(!stroked);
  const ui::Row row;
  ui::label("Thickness");
  ui::tooltip(
      "How many pixels across Line, Rect and Ellipse draw: a thickness line goes in before the op "
      "when it differs.");
  ui::drag_value("thickness", tools.thickness,
                 {.speed = 0.1, .min = 1, .max = 32, .suffix = " px", .width = 46});
}

void zoom_controls(CanvasView& canvas) {
  const ui::Row row(ui::Wrap::no, {4, 0});
  if (ui::button("−")) canvas.zoom = zoomed_out(canvas.zoom);
  // Room for two digits, so that "+" stays under the pointer.
  const ui::Vec2 centre = ui::allocate(ui::text_size("48×", ui::style::monospace)).centre();
  ui::paint::text(centre, ui::anchor::centre, fmt::format("{}×", canvas.zoom),
                  ui::style::monospace);
  if (ui::button("+")) canvas.zoom = zoomed_in(canvas.zoom);
  // Raises a request and leaves the zoom alone here; a click in the preview withdraws it.
  if (ui::button("Fit")) canvas.fit_request = true;
  ui::space(2);
  ui::checkbox("Grid", canvas.grid);
}

}  // namespace

void pixel_toolbar(PixelWorkspace& workspace) {
  PixelTools& tools = workspace.tools;
  tool_row(tools);
  ui::separator();
  current_colour(tools.colour, workspace.document.result());
  ui::space(4);
  thickness_control(tools);
  ui::separator();
  zoom_controls(workspace.canvas);
}

void take_tool_keys(PixelTools& tools) {
  // A letter held with a modifier is left for shortcuts.
  if (ui::modifiers().any()) return;
  // The search takes keys as it goes and stops at the first match, so if two tool keys are pressed
  // at once, the earlier entry wins and the other key isn't taken.
  const auto pressed = std::ranges::find_if(
      tool_infos, [](const ToolInfo& info) { return ui::take_key(ui::key(info.key)); });
  if (pressed != std::end(tool_infos)) tools.tool = pressed->tool;
}

}  // namespace quorvane
