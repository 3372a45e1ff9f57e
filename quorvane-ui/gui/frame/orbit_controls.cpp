/*
 * Draws toolbar controls that write straight into the view or the light the caller passes in.
 * Nothing is kept here between frames, so each control shows the current values, including changes
 * made elsewhere, such as by dragging in the view.
 */
#include "gui/frame/orbit_controls.h"

#include "gui/widgets/widgets.h"
#include "workspaces/camera_presets.h"

namespace quorvane {
namespace {

constexpr float popup_width = 230;
constexpr float value_width = 160;

// The grid has two columns filled in order, so each label has to be followed directly by its one
// editor.
void light_fields(mxops::PreviewLight& light) {
  const ui::Grid grid("light", 2, {10, 4});
  ui::label("From");
  ui::drag_value("azimuth", light.azimuth,
                 {.min = 0,
                  .max = 360,
                  .decimals = 0,
                  .suffix = "° around",
                  .tooltip = "0: from the front (+Z), 90: from the right (+X)",
                  .width = value_width});
  ui::label("Height");
  ui::drag_value("elevation", light.elevation,
                 {.min = -90, .max = 90, .decimals = 0, .suffix = "° up", .width = value_width});
  ui::label("Intensity");
  ui::drag_value("intensity", light.intensity,
                 {.speed = 0.01, .min = 0, .max = 4, .decimals = 2, .width = value_width});
  ui::label("Light");
  ui::linear_colour_edit("colour", light.colour);
  ui::label("Sky");
  ui::linear_colour_edit("sky", light.sky, "The ambient from above");
  ui::label("Ground");
  ui::linear_colour_edit("ground", light.ground, "The ambient from below");
}

void preset_buttons(View3d& view) {
  const ui::Row row(ui::Wrap::no, {0, 0});
  for (const CameraPreset& preset : camera_presets) {
    // Exact comparison is enough, because a click below copies both numbers unchanged. Once an
    // angle differs at all, the preset no longer shows as current.
    const bool current = view.yaw == preset.yaw && view.pitch == preset.pitch;
    if (ui::selectable(preset.name, current, {.tooltip = preset.tooltip})) {
      // Only the two angles change; pan and zoom stay as they are.
      view.yaw = preset.yaw;
      view.pitch = preset.pitch;
    }
  }
}

}  // namespace

void camera_controls(View3d& view) {
  preset_buttons(view);
  if (ui::button("Reset", {.tooltip = "Back to the 3/4 view, fitted (double-click the view)"})) {
    reset_view(view);
  }
  ui::space(4);
  ui::checkbox("Wireframe", view.wireframe);
  ui::space(2);
}

void light_menu(mxops::PreviewLight& light) {
  const ui::Menu menu = ui::menu_button(
      "Light",
      {.tooltip = "The light: fixed in the world, half-Lambert, with a sky and a ground ambient"});
  // The fields are laid out only while the popup is open.
  if (!menu) return;
  const ui::Column column(popup_width);
  light_fields(light);
  ui::checkbox("Specular", light.specular,
               "Highlights and reflections: these move with the view. Off, the shading depends "
               "only on the light.");
  // Replaces the whole light with its defaults, the "Specular" switch included.
  if (ui::button("Reset light")) light = {};
}

}  // namespace quorvane
