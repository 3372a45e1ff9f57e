// material.* and palette.*: the mesh's and the image's colours, whichever workspace shows.
#include <optext/colour.h>
#include <optext/words.h>

#include "commands/groups.h"
#include "commands/support.h"
#include "shell/app.h"
#include "workspaces/mesh/materials.h"
#include "workspaces/pixels/palette.h"

namespace quorvane {
namespace {

// A missing argument becomes an empty string and is refused like any other text that is not a
// name. Both set commands call this before they edit, so a refused name leaves the document as it
// was.
Result<std::string> name_argument(const CommandArgs& args) {
  std::string name = args.string("name").value_or("");
  if (optext::is_name(name)) return name;
  return fail("\"{}\" is not a name: a letter, then letters, digits, _ or -", name);
}

// One row of either list. The index is right-aligned in 3 columns, and the colour's 10 hold
// #RRGGBBAA, which has 9 characters. A name longer than 16 pushes the rest of its row to the right
// rather than being cut.
std::string colour_row(std::size_t index, std::string_view name, std::string_view colour,
                       std::size_t uses, std::string_view unit) {
  return fmt::format("{:>3} {:<16} {:<10} {} {}", index, name, colour, uses, unit);
}

CommandReply material_list(App& app, Host&, const CommandArgs&) {
  const mxops::Build& build = app.mesh.document.result();
  // One counter for each material, starting at 0, so that a material no face uses is still listed.
  // The faces are gone through once, not once per material.
  std::vector<std::size_t> faces(build.materials.size());
  for (const mxops::Face& face : build.mesh.faces) {
    // A face whose material index is past the end of the list is left uncounted; without the check
    // it would write outside the vector.
    if (face.material < faces.size()) ++faces[face.material];
  }
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const mxops::Material& material = build.materials[i];
    rows.push_back(
        colour_row(i, material.name, optext::colour_text(material.colour), faces[i], "faces"));
  }
  return done(optext::join(rows, "\n"));
}

CommandSpec material_list_command() {
  return {.name = "material.list",
          .description = "The mesh's materials: index, name, colour, and how many faces use each.",
          .handler = material_list};
}

// Name and colour are both parsed before the document is touched, so an error in either changes
// nothing. The reply gives the colour as parsed, not as typed.
CommandReply material_set(App& app, Host&, const CommandArgs& args) {
  OPTEXT_TRY(const std::string name, name_argument(args));
  OPTEXT_TRY(const optext::Colour colour, optext::parse_colour(args.string("color").value_or("")));
  set_material_colour(app.mesh.document, name, colour);
  return done(fmt::format("{} is {}.", name, optext::colour_text(colour)));
}

CommandSpec material_set_command() {
  return {.name = "material.set",
          .description =
              "Set a mesh material's colour by name, adding a mat line after the last one when the "
              "name is new. Everything made of it changes colour.",
          .params = {string_param("name", "The material's name.").as_required(),
                     string_param("color", "#RRGGBB or #RRGGBBAA.").as_required()},
          .handler = material_set};
}

CommandReply palette_list(App& app, Host&, const CommandArgs&) {
  const pxops::Render& render = app.pixels.document.result();
  // Holds a pixel count for each palette index, taken from the rendered image and not from the
  // ops.
  const PaletteUse pixels = palette_use(render.image);
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < render.image.palette.size(); ++i) {
    // There may be fewer names than colours: with 5 colours and 3 names, entries 3 and 4 are
    // listed as "?".
    const std::string name = i < render.names.size() ? render.names[i] : "?";
    rows.push_back(
        colour_row(i, name, pxops::hex_colour_text(render.image.palette[i]), pixels[i], "px"));
  }
  return done(optext::join(rows, "\n"));
}

CommandSpec palette_list_command() {
  return {.name = "palette.list",
          .description =
              "The palette: index, name and colour of every entry, and how many pixels of the "
              "image use it.",
          .handler = palette_list};
}

CommandReply palette_set(App& app, Host& host, const CommandArgs& args) {
  OPTEXT_TRY(const std::string name, name_argument(args));
  // The palette keeps a colour as one packed 32-bit number, so it has its own parser and
  // formatter, apart from those of the materials.
  OPTEXT_TRY(const std::uint32_t colour,
             pxops::parse_hex_colour(args.string("color").value_or("")));
  palette_set_colour(app.pixels.document, name, colour);
  // Settling comes after the edit, so the problems listed include those that the new colour brings
  // about.
  return done(fmt::format("{} is {}.\n{}", name, pxops::hex_colour_text(colour),
                          problems_summary(settled_document(app, host))));
}

CommandSpec palette_set_command() {
  return {.name = "palette.set",
          .description =
              "Set a palette colour by name, adding it after the last pal line when the name is "
              "new. Everything drawn with it changes colour.",
          .params = {string_param("name", "The colour's name.").as_required(),
                     string_param("color", "#RRGGBB or #RRGGBBAA.").as_required()},
          .handler = palette_set};
}

}  // namespace

// The two pairs share name_argument and colour_row; a change to either helper shows in both.
std::vector<CommandSpec> colour_commands() {
  return {material_list_command(), material_set_command(), palette_list_command(),
          palette_set_command()};
}

}  // namespace quorvane
