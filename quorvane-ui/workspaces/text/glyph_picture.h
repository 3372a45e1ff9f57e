// One glyph or part at one size, as the cells that it inks and the lines that ink them.
#pragma once

#include <txops/font.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "documents/text_document.h"
#include "workspaces/text/glyph_ref.h"

namespace quorvane {

// A pixel of a glyph: x counts right from the pen and y down from the baseline, so that row -1
// stands on it.
struct GlyphCell {
  std::int32_t x = 0, y = 0;

  bool operator==(const GlyphCell&) const = default;
};

// The inked cells, row by row from the top.
std::vector<GlyphCell> bitmap_cells(const txops::GlyphBitmap& bitmap);

struct StrokeCells {
  std::size_t line = 0;
  std::vector<GlyphCell> cells;  // What the line draws on its own.
};

struct GlyphPicture {
  static constexpr std::size_t max_strokes = 48;

  std::vector<GlyphCell> cells;
  std::vector<StrokeCells> strokes{};  // In the order of their lines.
  std::int32_t size = 1;
  std::int32_t advance = 0;
  bool hand_drawn = false;  // The strokes are those of an `at` block for this size.

  // Pixels to one unit of the strokes' coordinates.
  std::int32_t unit() const { return hand_drawn ? 1 : size; }
};

// Draws from the lines before `upto`, given the font that they compile to. The strokes are left
// out: see glyph_view_picture. None when the font has no such glyph or the lines no such part, and
// a failure when it is too large to draw.
Result<std::optional<GlyphPicture>> glyph_picture(const TextDocument& document, std::size_t upto,
                                                  const txops::Font& font, const GlyphRef& glyph,
                                                  std::uint32_t size);

// The same with its strokes, each of which costs a compilation.
Result<std::optional<GlyphPicture>> glyph_view_picture(const TextDocument& document,
                                                       std::size_t upto, const txops::Font& font,
                                                       const GlyphRef& glyph, std::uint32_t size);

// A box of cells; `right` and `bottom` lie just outside it.
struct CellBox {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;

  std::int32_t columns() const { return right - left; }
  std::int32_t rows() const { return bottom - top; }
};

// The line of text from the pen to the advance, and any ink outside it, with a margin all round.
CellBox grid_box(const GlyphPicture& picture, const txops::Metrics& metrics);

// The picture as lines of # and ., with + before the row that stands on the baseline and | at the
// advance.
Result<std::string> glyph_text_rows(const GlyphPicture& picture, const txops::Metrics& metrics);

}  // namespace quorvane
