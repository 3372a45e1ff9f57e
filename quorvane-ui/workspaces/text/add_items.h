// What the text workspace's add menus offer: stroke templates sized to the font, and the glyphs
// and parts that the submenus list.
#pragma once

#include <txops/font.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct StrokeTemplate {
  std::string text;  // One op line.
  std::string_view label;
  std::string_view help;
};

// As tall as a capital, or 2 with a cap below 3 or no font.
std::array<StrokeTemplate, 5> stroke_templates(const std::optional<txops::Metrics>& metrics);

// The characters of the glyphs that are not aliases, in code point order.
std::vector<char32_t> drawn_glyphs(const std::optional<txops::Font>& font);

struct PartRow {
  std::string name;
  std::int32_t w = 0, h = 0;
};

// By the bytes of the name.
std::vector<PartRow> part_rows(const std::optional<txops::Font>& font);

}  // namespace quorvane
