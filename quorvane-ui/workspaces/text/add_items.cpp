/*
 * Builds the entries of the add menus from the font as it stands. Without a font the two lists are
 * empty, while the stroke templates fall back to a small size.
 */
#include "workspaces/text/add_items.h"

#include <fmt/format.h>

namespace quorvane {

std::array<StrokeTemplate, 5> stroke_templates(const std::optional<txops::Metrics>& metrics) {
  const std::int32_t c = metrics && metrics->cap >= 3 ? metrics->cap : 2;
  return {{
      {fmt::format("line 0 0 0 {}", c - 1), "Line",
       "A line, both ends included: X0 Y0 X1 Y1. x counts right from the pen, y up from the "
       "baseline (row 0 stands on it)"},
      {fmt::format("poly 0 {0} 0 0 {0} 0", c - 1), "Polyline",
       "Lines from point to point; close at its end joins the last point to the first"},
      {fmt::format("ellipse 0 0 {0} {0}", c), "Ellipse",
       "The ellipse inscribed in a box: its bottom-left cell, its width and its height"},
      {fmt::format("arc 0 0 {0} {0} tl tr", c), "Arc",
       "Quarters of the ellipse in a box: tl, tr, bl, br (this is the top half)"},
      {fmt::format("dot 0 {}", c / 2), "Dot",
       "The pen put down once, on a cell (or several: dot X Y X Y …). To touch a stroke, a short "
       "line joins better"},
  }};
}

std::vector<char32_t> drawn_glyphs(const std::optional<txops::Font>& font) {
  std::vector<char32_t> characters;
  if (!font) return characters;
  for (const auto& [character, glyph] : font->glyphs) {
    // An alias holds another alternative of the variant and is left out.
    if (std::holds_alternative<txops::DrawnGlyph>(glyph)) characters.push_back(character);
  }
  return characters;
}

std::vector<PartRow> part_rows(const std::optional<txops::Font>& font) {
  std::vector<PartRow> rows;
  if (!font) return rows;
  for (const auto& [name, part] : font->parts) rows.push_back({name, part.w, part.h});
  return rows;
}

}  // namespace quorvane
