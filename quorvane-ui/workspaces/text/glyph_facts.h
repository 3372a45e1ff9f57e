// What the inspector tells of a glyph: what it uses, what uses it, its kerning, and the ranges of
// the fields that edit its lines.
#pragma once

#include <txops/document.h>
#include <txops/font.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The characters that its `use` items name, in their order.
std::vector<char32_t> glyph_uses(const txops::Font& font, char32_t character);

// The glyphs that are an alias of it or use it, each once, in character order.
std::vector<char32_t> glyph_users(const txops::Font& font, char32_t character);

// The kerning pairs with it on either side.
std::size_t kerning_pair_count(const txops::Font& font, char32_t character);

// The `place` lines of the part, on or off, at any depth.
std::size_t placed_count(const txops::Document& lines, std::string_view part);

struct FieldRange {
  std::int32_t min = 0, max = 0;
};

// The values that a field of the op may take, by its label.
FieldRange field_range(const txops::Op& op, std::string_view label);

struct GlyphListItem {
  char32_t character = 0;
  bool alias = false;
  bool defined_here = false;  // Otherwise it comes from the font this one builds on.
};

std::vector<GlyphListItem> glyph_list(const txops::Font& font, const txops::Document& lines);

}  // namespace quorvane
