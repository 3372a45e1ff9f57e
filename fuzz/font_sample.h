// The characters that the font targets export as TrueType. Outlining samples every cell of a
// glyph's ink many times over, so a whole font takes far longer than its compilation; a few small
// glyphs reach the same code.
#pragma once

#include <txops/font.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

namespace fuzz {

inline constexpr std::size_t max_sampled_glyphs = 3;
inline constexpr std::int64_t max_sampled_cells = 256;  // the box round a glyph's strokes
inline constexpr std::size_t max_sampled_items = 64;    // strokes and uses, through every use

// The box round the strokes that the character's glyph draws, uses followed, as cells; or nothing
// when it takes in more than `max_sampled_items`. A compiled font has no loop of uses.
inline std::optional<std::int64_t> glyph_cells(const txops::Font& font, char32_t character) {
  std::int64_t left = 0, right = 0, bottom = 0, top = 0;
  bool inked = false;
  const auto cover = [&](std::int64_t x, std::int64_t y) {
    left = inked ? std::min(left, x) : x;
    right = inked ? std::max(right, x) : x;
    bottom = inked ? std::min(bottom, y) : y;
    top = inked ? std::max(top, y) : y;
    inked = true;
  };
  std::vector<std::pair<const txops::DrawnGlyph*, std::pair<std::int64_t, std::int64_t>>> pending;
  if (const txops::DrawnGlyph* glyph = font.drawn(character)) pending.push_back({glyph, {0, 0}});
  std::size_t items = 0;
  while (!pending.empty()) {
    const auto [glyph, offset] = pending.back();
    pending.pop_back();
    const auto [dx, dy] = offset;
    for (const txops::GlyphItem& item : glyph->items) {
      if (++items > max_sampled_items) return std::nullopt;
      if (const auto* use = std::get_if<txops::Use>(&item)) {
        if (const txops::DrawnGlyph* used = font.drawn(use->character)) {
          pending.push_back({used, {dx + use->dx, dy + use->dy}});
        }
        continue;
      }
      const txops::Stroke& stroke = std::get<txops::Stroke>(item);
      if (const auto* line = std::get_if<txops::Line>(&stroke)) {
        cover(dx + line->x0, dy + line->y0);
        cover(dx + line->x1, dy + line->y1);
      } else if (const auto* arc = std::get_if<txops::Arc>(&stroke)) {
        cover(dx + arc->box.x, dy + arc->box.y);
        cover(dx + arc->box.x + arc->box.w - 1, dy + arc->box.y + arc->box.h - 1);
      } else if (const auto* dot = std::get_if<txops::Dot>(&stroke)) {
        cover(dx + dot->x, dy + dot->y);
      }
    }
  }
  return inked ? (right - left + 1) * (top - bottom + 1) : 0;
}

// The first few characters, in order, whose glyphs are small.
inline std::set<char32_t> small_glyphs(const txops::Font& font) {
  std::set<char32_t> chosen;
  for (const auto& [character, glyph] : font.glyphs) {
    if (chosen.size() == max_sampled_glyphs) break;
    const std::optional<std::int64_t> cells = glyph_cells(font, character);
    if (cells && *cells <= max_sampled_cells) chosen.insert(character);
  }
  return chosen;
}

}  // namespace fuzz
