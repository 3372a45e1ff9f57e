// The commands that set the camera and the light of the 3D views.
#include <optext/colour.h>
#include <optext/numbers.h>

#include <algorithm>
#include <cmath>

#include "commands/groups.h"
#include "commands/support.h"
#include "host/clamped.h"
#include "shell/app.h"
#include "workspaces/camera_presets.h"

namespace quorvane {
namespace {

// The help text for --intensity in view_light_command spells out the same 0 to 4, so change the
// two together.
constexpr float max_intensity = 4.0f;

// The creature's while it shows, and the mesh's in every other workspace.
View3d& chosen_view(App& app) {
  // Handlers get a reference into the app, so what they write is the workspace's own view and
  // nothing has to be copied back.
  return app.workspace == WorkspaceKind::Creature ? app.creature.view : app.mesh.view;
}

// An angle past a full turn is wrapped, not refused or cut off at a limit. When the argument is
// absent, degrees keeps the value it had.
void read_turn(const CommandArgs& args, std::string_view name, float& degrees) {
  if (const auto given = args.number(name)) degrees = wrapped_degrees(clamped_float(*given));
}

void read_within(const CommandArgs& args, std::string_view name, float least, float most,
                 float& value) {
  // A number outside the range is pulled to the nearer end and raises no error: --intensity 9 is
  // stored as 4. An absent argument leaves value alone.
  if (const auto given = args.number(name)) value = clamped_float(*given, least, most);
}

// An absent colour counts as success and changes nothing. Text that does not parse returns the
// error before colour is written.
Result<void> read_colour(const CommandArgs& args, std::string_view name, mxops::Float3& colour) {
  if (const auto given = args.string(name)) {
    OPTEXT_TRY(const optext::Colour bytes, optext::parse_colour(*given));
    // Copies only as many channels as a Float3 holds, so alpha is not kept. The value unit_colour
    // returns is used within this one statement, so it lives until the copy is done.
    std::copy_n(mxops::unit_colour(bytes).begin(), colour.size(), colour.begin());
  }
  return {};
}

std::string light_colour_text(const mxops::Float3& colour) {
  const auto byte = [](float channel) {
    // Clamping first keeps the product within 0 to 255, so the cast cannot overflow. Rounding
    // takes the nearest byte: 0.5 gives 127.5, which becomes 128.
    return static_cast<std::uint8_t>(std::round(mxops::clamp_unit(channel) * 255.0f));
  };
  return optext::colour_text({byte(colour[0]), byte(colour[1]), byte(colour[2]), 255});
}

CommandReply view_camera(App& app, Host&, const CommandArgs& args) {
  View3d& view = chosen_view(app);
  for (const CameraPreset& preset : camera_presets) {
    // An absent preset compares unequal to every name, so without one the loop changes nothing.
    if (args.string("preset") != preset.name) continue;
    // The reset has to come before the preset's angles are stored, or it could undo them.
    reset_view(view);
    view.yaw = preset.yaw;
    view.pitch = preset.pitch;
  }
  // Single arguments are read after the preset and so override it: --preset Top --yaw 30 keeps
  // Top's pitch but turns to 30.
  read_turn(args, "yaw", view.yaw);
  read_within(args, "pitch", -max_pitch, max_pitch, view.pitch);
  read_within(args, "zoom", min_view_zoom, max_view_zoom, view.zoom);
  view.wireframe = args.boolean("wire").value_or(view.wireframe);
  return done(camera_line(view) + ".");
}

CommandSpec view_camera_command() {
  // The preset words must match the names in camera_presets. A word listed here with no such entry
  // would be accepted and then match nothing in view_camera's loop.
  return {.name = "view.camera",
          .description =
              "Turn the mesh view's camera: --yaw degrees around, --pitch degrees down, --zoom (1 "
              "fits), --wire for the polygon edges, or a --preset.",
          .params = {number_param("yaw", "Degrees around Y."),
                     number_param("pitch", "Degrees down from level (-90 to 90)."),
                     number_param("zoom", "1 fits the model; 2 is twice as close."),
                     boolean_param("wire", "Draw the polygon edges."),
                     enum_param("preset", {"Front", "Side", "Top", "Back", "3/4", "Iso", "2:1"},
                                "A view: Front, Side, Top, Back, 3/4, Iso (true isometric) or 2:1 "
                                "(game isometric) — resets zoom and pan.")},
          .handler = view_camera};
}

CommandReply view_light(App& app, Host&, const CommandArgs& args) {
  mxops::PreviewLight& light = chosen_view(app).light;
  // Resetting comes first so that the other arguments apply on top of the default light: --reset
  // --azimuth 90 gives the default light turned to 90.
  if (args.flag("reset")) light = {};
  read_turn(args, "azimuth", light.azimuth);
  read_within(args, "elevation", -max_pitch, max_pitch, light.elevation);
  read_within(args, "intensity", 0.0f, max_intensity, light.intensity);
  OPTEXT_CHECK(read_colour(args, "color", light.colour));
  OPTEXT_CHECK(read_colour(args, "sky", light.sky));
  OPTEXT_CHECK(read_colour(args, "ground", light.ground));
  // As with the wireframe switch, leaving the argument out keeps the present setting; only an
  // explicit true or false changes it.
  light.specular = args.boolean("specular").value_or(light.specular);
  return done(fmt::format(
      "Light from {}° around, {}° up, intensity {}, colour {}; sky {}, ground {}; specular {}.",
      optext::number_text(light.azimuth), optext::number_text(light.elevation),
      optext::number_text(light.intensity), light_colour_text(light.colour),
      light_colour_text(light.sky), light_colour_text(light.ground), on_or_off(light.specular)));
}

CommandSpec view_light_command() {
  return {.name = "view.light",
          .description =
              "Set the mesh view's light, which is fixed in the world: one directional light "
              "shading half-Lambert, a two-tone ambient (sky above, ground below), and specular "
              "highlights and reflections (which move with the view; off, the shading depends only "
              "on the light). Captures use it too.",
          .params = {number_param(
                         "azimuth",
                         "Degrees around Y it comes from (0: the front, +Z; 90: the right, +X)."),
                     number_param("elevation", "Degrees above the horizon it comes from."),
                     number_param("intensity", "0 to 4 (default 0.85)."),
                     string_param("color", "The light's colour, #RRGGBB."),
                     string_param("sky", "The ambient from above, #RRGGBB."),
                     string_param("ground", "The ambient from below, #RRGGBB."),
                     boolean_param("specular", "Highlights and reflections on or off."),
                     boolean_param("reset", "Back to the default light first.")},
          .handler = view_light};
}

}  // namespace

// The handlers and their specs sit in an unnamed namespace, so this list is how the rest of the
// program gets at them.
std::vector<CommandSpec> orbit_commands() { return {view_camera_command(), view_light_command()}; }

}  // namespace quorvane
