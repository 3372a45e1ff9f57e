/*
 * Links glyphs and parts to the lines that define them, in both directions. defined_by reads a
 * single line; definition_line uses it to go from a name to a line, and enclosing_definition to go
 * from any line to the definition around it.
 */
#include "workspaces/text/glyph_ref.h"

#include <utility>
#include <vector>

#include "workspaces/text/characters.h"

namespace quorvane {

std::string glyph_ref_label(const GlyphRef& glyph) {
  if (const auto* name = std::get_if<std::string>(&glyph)) return "part " + *name;
  const char32_t character = std::get<char32_t>(glyph);
  return fmt::format("glyph {} ({})", txops::char_text(character), code_point_text(character));
}

std::optional<GlyphRef> defined_by(const txops::DocLine& line) {
  if (const auto* glyph = line.op_as<txops::op::Glyph>()) return glyph->character;
  if (const auto* alias = line.op_as<txops::op::Alias>()) return alias->character;
  if (const auto* part = line.op_as<txops::op::Part>()) return part->name;
  return std::nullopt;
}

std::optional<std::size_t> definition_line(const txops::Document& lines, const GlyphRef& glyph) {
  std::optional<std::size_t> turned_off;
  optext::Depth depth;
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    const txops::DocLine& line = lines.lines[i];
    // The depth steps on each line before anything is compared. A line that defines nothing yields
    // none, which equals no glyph.
    if (depth.step(line.nesting()) != 0 || defined_by(line) != glyph) continue;
    if (!line.off) return i;
    // Only a fallback: a later line that is on still wins.
    if (!turned_off) turned_off = i;
  }
  return turned_off;
}

std::optional<GlyphShown> enclosing_definition(const txops::Document& lines, std::size_t index) {
  const std::vector<std::size_t> blocks = lines.open_blocks(index);
  // The outermost open block is the candidate; a line outside all blocks is its own.
  const std::size_t definition = blocks.empty() ? index : blocks.front();
  if (definition >= lines.lines.size()) return std::nullopt;
  std::optional<GlyphRef> glyph = defined_by(lines.lines[definition]);
  if (!glyph) return std::nullopt;

  for (const std::size_t block : blocks) {
    if (const auto* at = lines.lines[block].op_as<txops::op::At>()) {
      return GlyphShown{std::move(*glyph), definition,
                        AtLine{block, static_cast<std::uint32_t>(at->size)}};
    }
  }
  return GlyphShown{std::move(*glyph), definition};
}

}  // namespace quorvane
