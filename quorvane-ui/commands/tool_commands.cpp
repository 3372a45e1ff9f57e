// tool.*: what the user draws with on the pixel canvas, whichever workspace shows.
#include <cmath>

#include "commands/groups.h"
#include "shell/app.h"
#include "workspaces/pixels/palette.h"

namespace quorvane {
namespace {

CommandReply tool_color(App& app, Host&, const CommandArgs& args) {
  // The tool state belongs to the pixel workspace, and no handler here looks at app.workspace, so
  // these commands take effect while another workspace shows.
  pxops::ColourRef& colour = app.pixels.tools.colour;
  OPTEXT_TRY(colour, pxops::parse_colour_ref(args.string("color").value_or("")));
  if (!palette_index(app.pixels.document.result(), colour)) {
    return fail("{} is not in the palette", colour.text());
  }
  return done(fmt::format("Drawing with {}.", colour.text()));
}

CommandSpec tool_color_command() {
  return {.name = "tool.color",
          .description = "Choose the colour new ops are drawn with (a palette name or index).",
          .params = {string_param("color", "Palette name or index.").as_required()},
          .handler = tool_color};
}

CommandReply tool_set(App& app, Host&, const CommandArgs& args) {
  // The spec makes `tool` required and limits it to tool_words, so a checked call has a word here.
  // A word for which parse_tool gives nothing selects Tool::Select.
  app.pixels.tools.tool = parse_tool(args.string("tool").value_or("")).value_or(Tool::Select);
  return done(fmt::format("Tool: {}.", tool_info(app.pixels.tools.tool).name));
}

CommandSpec tool_set_command() {
  // The spec copies the list of words but not their characters, which must outlive it.
  return {.name = "tool.set",
          .description = "Choose the canvas tool the user draws with.",
          .params = {enum_param("tool", {tool_words.begin(), tool_words.end()}, "The tool.")
                         .as_required()},
          .handler = tool_set};
}

CommandReply tool_thickness(App& app, Host&, const CommandArgs& args) {
  const double pixels = args.number("pixels").value_or(0);
  // The checks come before the cast, which is undefined for a double that int32 cannot hold. 2.5
  // differs from its floor, 2, and is refused; an absent argument becomes 0 and is refused as
  // below 1.
  if (pixels != std::floor(pixels) || pixels < 1 || pixels > pxops::max_thickness) {
    return fail("thickness is a whole number of pixels, 1 to {}", pxops::max_thickness);
  }
  app.pixels.tools.thickness = static_cast<std::int32_t>(pixels);
  return done(fmt::format("Lines and outlines draw {} px thick.", app.pixels.tools.thickness));
}

CommandSpec tool_thickness_command() {
  // The 32 in these texts is typed in, while the handler checks against pxops::max_thickness, so a
  // change of that constant must be carried into them.
  return {.name = "tool.thickness",
          .description =
              "Choose how many pixels across the user's Line, Rect and Ellipse tools draw (1 to "
              "32). A thickness line goes in before a new op when it differs.",
          .params = {number_param("pixels", "1 to 32.").as_required()},
          .handler = tool_thickness};
}

}  // namespace

std::vector<CommandSpec> tool_commands() {
  return {tool_color_command(), tool_set_command(), tool_thickness_command()};
}

}  // namespace quorvane
