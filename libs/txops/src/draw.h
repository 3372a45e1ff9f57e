// The size rule: how strokes on design cells become pixels at a whole size.
//
// At size k a cell is a block of k × k pixels. A stroke passes through one pixel of each block, and
// the pen put down there sits in the middle of the block, any spare pixel going right and up, so
// letters stand on the baseline and against the pen origin at every size.
#pragma once

#include <optext/result.h>
#include <txops/font.h>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "aliases.h"
#include "bounds.h"

namespace txops {

// The offsets that a pen covers, as one run of columns for each row.
struct Nib {
  struct Run {
    int32_t y, x, length;
  };
  std::vector<Run> runs;
  Bounds box;
};

// How a stroke is put down.
struct StrokePen {
  const Nib& nib;
  int32_t size;  // Pixels from one cell to the next.
  int32_t x, y;  // The pixel of the cell (0, 0).

  int32_t column(int32_t cell_x) const { return x + size * cell_x; }
  int32_t row(int32_t cell_y) const { return y - size * cell_y; }
};

// Draws the glyphs of one font at one size. Pixels count x right from the pen origin and y down
// from the baseline, so row -1 is the first above it.
class GlyphPainter {
 public:
  // `size` is 1 to `max_size`.
  GlyphPainter(const Font& font, uint32_t size);

  // As `Font::render_glyph`, but with the pixels left out: only the box and the advance. The box
  // of a drawn glyph is measured once, however many aliases lead to it.
  optext::Result<std::optional<GlyphBitmap>> measure(char32_t character);

  // Fills in the pixels of what `measure` gave for the character.
  void paint(char32_t character, GlyphBitmap& glyph);

  // The drawn glyph that draws the character, as `Font::resolve`.
  std::optional<char32_t> resolve(char32_t character) { return aliases_.resolve(character); }

 private:
  const Nib& nib(int32_t width);

  template <class Draw>
  bool draw_glyph(char32_t character, int32_t origin_x, int32_t origin_y, uint32_t depth,
                  const Draw& draw);

  AliasResolver aliases_;
  uint32_t size_;
  int32_t pen_width_;
  std::map<int32_t, Nib> nibs_;
  std::map<char32_t, std::optional<Bounds>> inks_;  // By drawn glyph; none when it is not found.
};

}  // namespace txops
