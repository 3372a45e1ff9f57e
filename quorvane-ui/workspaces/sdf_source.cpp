/*
 * Gathers a distance field for the preview, from the image's `sdf` output or the text workspace's
 * font atlas, and magnifies it into a picture. Both sources end up as values with a size, a
 * description and warnings, so the drawing step does not need to know which one it was given. When
 * the image shows no field, the error says why.
 */
#include "workspaces/sdf_source.h"

#include <optext/lines.h>
#include <optext/words.h>

#include <algorithm>

#include "workspaces/text/workspace.h"

namespace quorvane {
namespace {

constexpr std::uint32_t max_preview_side = 4096;

std::string output_text(const pxops::SdfOutput& output) {
  const sdf::SdfSettings& settings = output.settings;
  if (!output.grey) {
    // Clamped before the shift, which a negative count would make undefined. Two bits give 1 << 2
    // = 4 levels.
    const int bits = std::clamp<int>(settings.planeBits, 1, sdf::max_plane_bits);
    return fmt::format("PXTX plane, {} levels", 1 << bits);
  }
  const int bits = output.grey->sixteen ? 16 : 8;
  const std::uint32_t all = 1u << bits;
  // Fewer than two levels in the settings means the full depth, 256 for 8 bits; a setting of 1000
  // is also cut to 256 there.
  return fmt::format("{}-bit grey, {} levels", bits,
                     settings.levels >= 2 ? std::min(settings.levels, all) : all);
}

// An `sdf` line, or one that would be but for a mistake in its settings.
bool is_sdf_line(const pxops::Line& line) {
  if (line.op_as<pxops::SdfOp>()) return true;
  // A line without a problem that is not an SdfOp is some other line, so the first word decides
  // only for faulty ones.
  if (!line.problem()) return false;
  const std::vector<std::string_view> words = optext::split_words(optext::read_line(line.text).op);
  return !words.empty() && words.front() == "sdf";
}

// Goes from the most specific reason to the most general. result() having a field while
// shown_result() has none means that the program pointer hides it; next comes a problem on an
// `sdf` line, and last that there is no such line. Lines count from 0 inside and from 1 in
// messages.
std::string why_no_field(const PixelsDocument& document) {
  if (const auto& field = document.result().sdf) {
    return fmt::format("the program pointer stops before the sdf line ({})", field->line + 1);
  }
  for (const Problem& problem : document.problems()) {
    if (problem.line < document.line_count() && is_sdf_line(document.line(problem.line))) {
      return fmt::format("line {}: {}", problem.line + 1, problem.message);
    }
  }
  return "the image has no sdf line: add one last, such as `sdf padding 4` (the canvas as drawn is "
         "the mask)";
}

Result<SdfSource> image_source(const PixelsDocument& document) {
  const std::optional<pxops::SdfOutput>& output = document.shown_result().sdf;
  if (!output) return fail("{}", why_no_field(document));
  SdfSource source{output->values(), {}, output->field.warnings};
  source.description =
      fmt::format("Line {}: {}×{}, {}, {}× high resolution.", output->line + 1, source.field.width,
                  source.field.height, output_text(*output), output->field.upscale);
  return source;
}

Result<SdfSource> atlas_source(TextWorkspace& text) {
  OPTEXT_TRY(const SharedSdfAtlas atlas, font_sdf_atlas(text));
  // Brings both depths to the range from 0 to 1: in an 8-bit atlas 255 becomes 1 and 51 becomes
  // 0.2.
  const float full_scale = atlas->sixteen ? 65535.0f : 255.0f;
  std::vector<float> values(atlas->texels.size());
  std::ranges::transform(atlas->texels, values.begin(),
                         [&](float level) { return level / full_scale; });
  // Glyphs of zero width count towards the total but not as having ink.
  const auto inked = std::ranges::count_if(
      atlas->glyphs, [](const txops::AtlasGlyph& glyph) { return glyph.w != 0; });
  return SdfSource{
      {std::move(values), atlas->width, atlas->height},
      fmt::format("{}×{} {}-bit atlas: {} glyphs ({} with ink) at size {}, a texel {} px.",
                  atlas->width, atlas->height, atlas->sixteen ? 16 : 8, atlas->glyphs.size(), inked,
                  atlas->size, atlas->texel),
      atlas->warnings};
}

}  // namespace

Result<SdfSource> sdf_source(WorkspaceKind showing, const PixelsDocument& image,
                             TextWorkspace& text) {
  if (showing == WorkspaceKind::Pixels) return image_source(image);
  if (showing == WorkspaceKind::Text) return atlas_source(text);
  return fail("SDFs are made in the pixels and text workspaces");
}

sdf::Preview sdf_preview_image(const SdfSource& source, const SdfPreview& look) {
  const auto& [values, width, height] = source.field;
  // The 1u keeps an empty field from dividing by zero. A longest side of 1000 allows a zoom of
  // 4096 / 1000 = 4, so a zoom of 8 is lowered to 4.
  const std::uint32_t most = max_preview_side / std::max({width, height, 1u});
  // The outer max lifts a zoom of 0 to 1, also where a side above 4096 made the limit 0. A
  // softness that is negative or NaN becomes 0.
  return sdf::magnify(values, width, height, std::max(std::min(look.zoom, most), 1u),
                      look.threshold, look.softness > 0 ? look.softness : 0.0f);
}

}  // namespace quorvane
