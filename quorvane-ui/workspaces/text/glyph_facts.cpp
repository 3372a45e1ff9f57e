/*
 * Answers questions about a glyph from two sources: the compiled font, for uses, users and
 * kerning, and the document's lines, for placed parts and for which glyphs are defined here.
 * glyph_list joins the two. field_range needs neither and goes by the op's type and the field's
 * label.
 */
#include "workspaces/text/glyph_facts.h"

#include <optext/lines.h>

#include <algorithm>
#include <set>

#include "workspaces/text/glyph_ref.h"

namespace quorvane {
namespace {

namespace op = txops::op;

bool uses(const txops::DrawnGlyph& glyph, char32_t character) {
  for (const txops::GlyphItem& item : glyph.items) {
    const auto* use = std::get_if<txops::Use>(&item);
    if (use && use->character == character) return true;
  }
  return false;
}

}  // namespace

// A character that the font lacks and one that is an alias both give an empty list. A character
// used twice is listed twice.
std::vector<char32_t> glyph_uses(const txops::Font& font, char32_t character) {
  std::vector<char32_t> found;
  const auto glyph = font.glyphs.find(character);
  if (glyph == font.glyphs.end()) return found;
  const auto* drawn = std::get_if<txops::DrawnGlyph>(&glyph->second);
  if (!drawn) return found;
  for (const txops::GlyphItem& item : drawn->items) {
    if (const auto* use = std::get_if<txops::Use>(&item)) found.push_back(use->character);
  }
  return found;
}

std::vector<char32_t> glyph_users(const txops::Font& font, char32_t character) {
  std::vector<char32_t> found;
  for (const auto& [user, glyph] : font.glyphs) {
    const auto* alias = std::get_if<txops::Alias>(&glyph);
    const auto* drawn = std::get_if<txops::DrawnGlyph>(&glyph);
    // Either link counts, and each map entry is tested once, so a glyph that uses the character
    // several times is still listed once.
    if ((alias && alias->target == character) || (drawn && uses(*drawn, character))) {
      found.push_back(user);
    }
  }
  return found;
}

std::size_t kerning_pair_count(const txops::Font& font, char32_t character) {
  std::size_t count = 0;
  for (const auto& [pair, amount] : font.kerning) {
    // The bool adds 0 or 1, so a pair of the character with itself counts once.
    count += pair.first == character || pair.second == character;
  }
  return count;
}

std::size_t placed_count(const txops::Document& lines, std::string_view part) {
  std::size_t count = 0;
  for (const txops::DocLine& line : lines.lines) {
    const auto* place = line.op_as<op::Place>();
    count += place && place->part == part;
  }
  return count;
}

FieldRange field_range(const txops::Op& op, std::string_view label) {
  if (std::holds_alternative<op::Metrics>(op)) {
    return label == "line" ? FieldRange{1, 256} : FieldRange{0, 256};
  }
  if (std::holds_alternative<op::Pen>(op) && label.starts_with("size ")) {
    std::int32_t size = 0;
    // Reads the size from the label: "size 12" gives 12 and so the range 1 to 12. What follows the
    // space must be decimal digits, few enough for 32 bits, as nothing here checks it.
    for (const char digit : label.substr(5)) size = size * 10 + (digit - '0');
    return {1, std::max(size, 1)};
  }
  if (label == "w" || label == "h" || label == "size") return {1, 256};
  if (label == "advance") return {0, 256};
  if (label == "thickness") return {1, 32};
  return {-256, 256};
}

std::vector<GlyphListItem> glyph_list(const txops::Font& font, const txops::Document& lines) {
  std::set<char32_t> defined;
  optext::Depth depth;
  for (const txops::DocLine& line : lines.lines) {
    // The depth has to step over each line, also those that define nothing, or later lines would
    // be taken at the wrong level.
    if (depth.step(line.nesting()) != 0) continue;
    const std::optional<GlyphRef> glyph = defined_by(line);
    if (glyph && std::holds_alternative<char32_t>(*glyph))
      defined.insert(std::get<char32_t>(*glyph));
  }
  std::vector<GlyphListItem> items;
  items.reserve(font.glyphs.size());
  // The rows come from the font, so a definition whose character the font lacks adds none.
  for (const auto& [character, glyph] : font.glyphs) {
    items.push_back(
        {character, std::holds_alternative<txops::Alias>(glyph), defined.contains(character)});
  }
  return items;
}

}  // namespace quorvane
