// font.sdf and export.sdfatlas: the settings of the font's SDF atlas, which last for the whole run.
#include <optext/utf8.h>
#include <optext/words.h>
#include <pxops/sdf_settings.h>

#include "commands/groups.h"
#include "host/clamped.h"
#include "host/host.h"
#include "outputs/exports.h"
#include "shell/app.h"
#include "workspaces/text/sdf_atlas.h"

namespace quorvane {
namespace {

// The help for --size in sdf_command_params repeats this limit as "1 to 32"; keep them in step.
constexpr std::uint32_t max_atlas_font_size = 32;
constexpr std::uint32_t max_atlas_gap = 64;

// Both commands take this same list, and sdf_atlas_settings reads it for both. A parameter added
// here needs reading there, and then works for font.sdf and export.sdfatlas alike.
std::vector<ParamSpec> sdf_command_params() {
  return {
      string_param("settings",
                   "The SDF settings as the PXOP sdf op writes them: FIELD VALUE pairs by the sdf "
                   "library's names (output grey8|grey16, mask, threshold, invert, upscale, "
                   "method, downscale, inside, outside, edge, padding, levels), the rest the "
                   "library's defaults. '' is all defaults."),
      number_param("size", "The size the font is drawn at, 1 to 32."),
      number_param("shrink",
                   "Pixels of that size per atlas texel, 1 to 8 (draw big, store small)."),
      number_param("width", "The atlas's width in texels; 0 picks a power of two."),
      number_param("gap", "Empty texels between glyphs, beyond their padding."),
      string_param("chars",
                   "The characters to put in, in order ('' is every glyph the font has).")};
}

// Stores nothing when it fails.
Result<void> sdf_atlas_settings(TextWorkspace& text, const CommandArgs& args) {
  // Given settings replace the stored ones as a whole and are not merged: a field left out of the
  // text goes back to the library's default. Leaving out the argument itself keeps what was
  // stored.
  if (const auto words = args.string("settings")) {
    OPTEXT_TRY(const sdf::SdfSettings field,
               pxops::parse_sdf_settings(optext::split_words(*words)));
    // The parsed settings stay in a local until this check passes. It is also the last step that
    // can return an error, which is why the values below can be written straight into the stored
    // settings.
    if (field.output == sdf::Output::Plane) {
      return fail("an atlas is a grey image: output grey8 or grey16, not plane");
    }
    text.field_settings = field;
  }
  txops::AtlasSettings& stored = text.atlas_settings;
  // Writes a setting only when its argument is given, and clamps instead of refusing: --size 100
  // is stored as 32.
  const auto take = [&](std::string_view name, std::uint32_t& value, std::uint32_t least,
                        std::uint32_t most) {
    if (const auto number = args.number(name)) value = clamped_whole(*number, least, most);
  };
  take("size", stored.size, 1, max_atlas_font_size);
  take("shrink", stored.shrink, 1, txops::max_shrink);
  // The lower bound is 0 here, unlike size and shrink, because a width of 0 asks for an automatic
  // width.
  take("width", stored.width, 0, txops::max_atlas_width);
  take("gap", stored.gap, 0, max_atlas_gap);
  if (const auto chars = args.string("chars")) stored.chars = optext::decode_utf8(*chars);
  return {};
}

Result<std::string> sdf_atlas_summary(TextWorkspace& text) {
  // The atlas is made or fetched from the settings and font held in text, so both must be in place
  // before this is called. If it cannot be had, its error becomes the reply.
  OPTEXT_TRY(const SharedSdfAtlas atlas, font_sdf_atlas(text));
  const sdf::SdfSettings& field = text.field_settings;
  const std::string settings = pxops::sdf_settings_text(field);
  // The high resolution figure is the upscale times the font pixels in a texel: upscale 2 with a
  // texel of 4 px reads as 8×.
  std::string summary = fmt::format(
      "SDF atlas: {}×{} texels, {}-bit, {} glyphs at size {} (a texel {} px), {}× high resolution. "
      "Settings: {}.",
      atlas->width, atlas->height, atlas->sixteen ? 16 : 8, atlas->glyphs.size(), atlas->size,
      atlas->texel, field.upscale * atlas->texel,
      settings.empty() ? "the sdf library's defaults" : settings);
  if (field.padding == 0) {
    summary +=
        " No padding: the field stops at each glyph's ink box (padding at least `outside` keeps "
        "the outside ramp).";
  }
  // Each warning gets a line of its own. They are notes in a successful reply, not errors.
  for (const std::string& note : atlas->warnings) summary += "\nNote: " + note;
  return summary;
}

CommandReply font_sdf(App& app, Host& host, const CommandArgs& args) {
  // Settings come first, so a bad argument ends the command before the base font is loaded. The
  // summary comes last because it needs both.
  OPTEXT_CHECK(sdf_atlas_settings(app.text, args));
  load_base_font(app.text.document, host);
  return sdf_atlas_summary(app.text).and_then(done);
}

CommandSpec font_sdf_command() {
  return {.name = "font.sdf",
          .description =
              "Set how the text workspace's SDF glyph atlas is made (the font drawn at --size, "
              "each glyph's ink turned into a signed distance field by the shared sdf library, "
              "packed into one grey image), and describe it. The SDF preview (view.sdf, "
              "capture.sdf) and export.sdfatlas use these. For an atlas built at load, upscale 2 "
              "is the cheap choice; padding at least outside keeps the outside ramp.",
          .params = sdf_command_params(),
          .handler = font_sdf};
}

CommandReply export_sdfatlas(App& app, Host& host, const CommandArgs& args) {
  const std::string path = args.string("path").value_or("");
  // The name of the .json is worked out before anything else because the check below must cover
  // both files.
  OPTEXT_TRY(const std::string description, atlas_description_path(path));
  // Either file alone is enough to refuse, so a leftover .json is not replaced unnoticed. The
  // check stands before the settings are read, so an export refused here leaves the stored
  // settings as they were.
  if (!args.flag("overwrite") && (host.file_exists(path) || host.file_exists(description))) {
    return fail("{} or its .json exists: pass --overwrite to replace them", path);
  }
  OPTEXT_CHECK(sdf_atlas_settings(app.text, args));
  load_base_font(app.text.document, host);
  // The files are written before the summary is made, so a failed export returns its error and no
  // description.
  OPTEXT_TRY(const AtlasFileSizes sizes, export_sdf_atlas(app.text, host, path));
  OPTEXT_TRY(const std::string summary, sdf_atlas_summary(app.text));
  return done(fmt::format("Wrote {} ({}) and {} ({}).\n{}", path, sizes.picture, description,
                          sizes.description, summary));
}

CommandSpec export_sdfatlas_command() {
  std::vector<ParamSpec> params = sdf_command_params();
  // The path goes to the front and overwrite to the end, around the parameters shared with
  // font.sdf.
  params.insert(params.begin(),
                string_param("path", "Absolute path of the .png (the .json is written beside it).")
                    .as_required());
  params.push_back(boolean_param("overwrite", "Replace existing files."));
  return {.name = "export.sdfatlas",
          .description =
              "Write the font's SDF glyph atlas as a greyscale PNG (8 or 16 bits, as output says) "
              "and its metrics as JSON beside it (same name, .json: every glyph's rectangle, "
              "offsets and advance, the font's metrics and kerning, in pixels at the drawn size; "
              "docs/txop-sdf.md). Takes font.sdf's parameters (and keeps them). Refused while the "
              "font has problems; does not overwrite without --overwrite.",
          .params = std::move(params),
          .handler = export_sdfatlas};
}

}  // namespace

std::vector<CommandSpec> sdf_atlas_commands() {
  return {font_sdf_command(), export_sdfatlas_command()};
}

}  // namespace quorvane
