// Naming a glyph or a part, and finding the lines that define it.
#pragma once

#include <txops/document.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace quorvane {

// A glyph by its character, or a part by its name.
using GlyphRef = std::variant<char32_t, std::string>;

// "glyph A (U+0041)" or "part acute".
std::string glyph_ref_label(const GlyphRef& glyph);

// What a `glyph`, alias or `part` line defines, turned off or not.
std::optional<GlyphRef> defined_by(const txops::DocLine& line);

// The top-level line that defines it: the first that is on, else the first that is off. None for
// what only the base font has.
std::optional<std::size_t> definition_line(const txops::Document& lines, const GlyphRef& glyph);

struct AtLine {
  std::size_t line = 0;
  std::uint32_t size = 1;

  bool operator==(const AtLine&) const = default;
};

struct GlyphShown {
  GlyphRef glyph;
  std::optional<std::size_t> definition{};
  std::optional<AtLine> at{};  // The `at` block that the selection is in.

  bool operator==(const GlyphShown&) const = default;
};

// The definition that holds the line, or that the line is.
std::optional<GlyphShown> enclosing_definition(const txops::Document& lines, std::size_t index);

}  // namespace quorvane
