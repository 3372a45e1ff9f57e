// The lines that set up the font as a whole, and the two that the inspector can add.
#pragma once

#include <txops/document.h>
#include <txops/font.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/text_document.h"

namespace quorvane {

inline constexpr std::string_view starting_metrics =
    "metrics line 10 baseline 8 cap 5 x 4 ascender 6 descender 2";
inline constexpr std::string_view starting_pen = "pen 1 2 2 3";

struct FontLines {
  std::optional<std::size_t> metrics;  // The first top-level one that is on.
  std::optional<std::size_t> pen;      // Likewise.
  std::optional<std::string> base;     // Of the first `use FONT`, on or off, at any depth.
};

FontLines font_lines(const txops::Document& lines);

// One past the first `txop` line, else 0.
std::size_t metrics_position(const txops::Document& lines);
// One past the metrics line; without one, where the metrics line would go. So a pen line never
// lands above `txop`, which must come first.
std::size_t pen_position(const txops::Document& lines);

// Inserts one line as one undo step and selects it.
void insert_font_line(TextDocument& document, std::size_t position, std::string_view text);

// The pen's width at sizes 1 to 6; empty without a font.
std::vector<std::int32_t> pen_preview(const std::optional<txops::Font>& font);

// The width that the TrueType export takes when the view sets none: the pen table's last entry
// over its size.
double default_ttf_pen(const txops::Font& font);

}  // namespace quorvane
