#include "gui/pixels/toolbar.h"

#include <fmt/format.h>
#include <pxops/colour.h>

#include "gui/widgets/widgets.h"
#include "workspaces/pixels/palette.h"
#include "workspaces/pixels/zoom.h"

namespace quorvane {
namespace {

struct ToolButton {
  Tool tool;
  char key;
  std::string_view hint;
};

constexpr std::string_view corner_hint = "Drag from corner to corner.";

constexpr ToolButton tool_buttons[] = {
    {Tool::Select, 'V',
     "Click a pixel to select the op that drew it; drag to move it, or drag a poly's or line's "
     "vertices."},
    {Tool::Pencil, 'B', "Draw pixels: one stroke is one pixel op."},
    {Tool::Line, 'L', "Drag from one end to the other."},
    {Tool::Rect, 'R', corner_hint},
    {Tool::FillRect, 'T', corner_hint},
    {Tool::Ellipse, 'E', corner_hint},
    {Tool::FillEllipse, 'O', corner_hint},
    {Tool::Flood, 'F', "Click an area to fill it."},
    {Tool::Pick, 'I', "Click a pixel to draw with its colour."},
};

void tool_row(PixelTools& tools) {
  const ui::Row row(ui::Wrap::no, {0, 0});
  for (const ToolButton& button : tool_buttons) {
    const std::string tooltip = fmt::format("{} ({})", button.hint, button.key);
    if (ui::selectable(tool_name(button.tool), tools.tool == button.tool,
                       {.tooltip = tooltip, .style = ui::style::body.sized(12)})) {
      tools.tool = button.tool;
    }
  }
}

void current_colour(const pxops::ColourRef& colour, const pxops::Render& render) {
  const auto index = palette_index(render, colour);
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
  if (ui::modifiers().any()) return;
  const auto pressed = std::ranges::find_if(
      tool_buttons, [](const ToolButton& button) { return ui::take_key(ui::key(button.key)); });
  if (pressed != std::end(tool_buttons)) tools.tool = pressed->tool;
}

}  // namespace quorvane
