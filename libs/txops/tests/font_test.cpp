/*
 * Compiles small fonts from text and checks what they draw and how they kern at a given size.
 * Glyphs are compared as picture strings, which show left, top, advance and rows of pixels in one
 * line. Source coordinates are in cells, and a size is the number of pixels to a cell, so most
 * expected numbers are a source number times the size. The tests also cover the cases where that
 * rule gives way: pens, at blocks, size limits and kerning through aliases.
 */
#include "support.h"

namespace txops::testing {
namespace {

// At size 8 the pen is 3 × 8 / 4 = 6 pixels. Centred in the 8-pixel cell of a dot at 0 0, it
// leaves one pixel on each side, hence left 1 and top 7, and the advance is 6 × 8 = 48. Size 0
// draws as size 1.
TEST(Draw, StrokesFollowTheSizeRule) {
  const struct {
    std::string strokes;
    uint32_t size;
    std::string picture;
  } cases[] = {
      {"", 2, "0,0+12"},
      {"dot 0 0", 0, "0,1+6 #"},
      {"dot -1 -1", 2, "-2,0+12 ##/##"},
      {"dot 0 0", 3, "0,2+18 ##/##"},
      {"dot 0 0", 4, "0,3+24 .#./###/.#."},
      {"dot 0 0", 5, "0,4+30 .##./####/####/.##."},
      {"dot 0 0", 8, "1,7+48 ..##../.####./######/######/.####./..##.."},
      {"line 0 0 2 0", 2, "0,2+12 ######/######"},
      {"line 0 0 1 1", 2, "0,4+12 ..##/.###/###./##.."},
      {"ellipse 0 0 5 5", 1, "0,5+6 .###./#...#/#...#/#...#/.###."},
      {"arc 0 0 5 5 tl tr", 1, "0,5+6 .###./#...#/#...#"},
      {"arc 0 0 5 5 bl br", 1, "0,3+6 #...#/#...#/.###."},
      {"arc 0 0 4 4 tr bl", 1, "0,4+6 ..#./...#/#.../.#.."},
      {"arc 0 0 2 5 tl", 1, "0,5+6 #/#/#"},
  };
  for (const auto& [strokes, size, expected] : cases) {
    const Font font = font_of("pen 1 2 2 3\nglyph A 6 {\n" + strokes + "\n}");
    EXPECT_EQ(picture(font, 'A', size), expected) << strokes << " at size " << size;
  }
}

// Past the list the pen keeps the proportion of the last entry, rounded: 3 × 6 / 4 = 4.5 gives 5.
// Size 40 gives 24, which is 3 × 32 / 4, because sizes stop at 32. With no pen line the pen is one
// cell wide.
TEST(Draw, ThePenGrowsWithItsLastEntry) {
  const Font font = font_of("pen 1 2 2 3");
  EXPECT_EQ(font.pen_width(3), 2);
  EXPECT_EQ(font.pen_width(6), 5);
  EXPECT_EQ(font.at(40).value().pen, 24);
  EXPECT_EQ(font_of("").pen_width(7), 7);
}

// Numbers in an at block are pixels, so A advances by 9 at size 2, not 18. An at block without an
// advance keeps the usual one, 2 × 3 = 6. C takes B's pixels moved by 1 and 2 cells, which is 2
// and 4 pixels, but keeps its own advance of 3 × 2.
TEST(Draw, AnAtBlockReplacesItsSizeThroughUsesAndAliases) {
  const Font font = font_of(
      "glyph A 2 {\ndot 0 0\nat 2 9 {\ndot 0 0\nthickness 2\ndot 2 1\n}\nat 3 {\n}\n}\n"
      "glyph B = A\nglyph C 3 {\nuse B 1 2\n}");
  EXPECT_EQ(picture(font, 'A', 1), "0,1+2 #");
  EXPECT_EQ(picture(font, 'A', 3), "0,0+6");
  EXPECT_EQ(picture(font, 'B', 2), "0,2+9 ..##/#.##");
  EXPECT_EQ(picture(font, 'C', 2), "2,6+6 ..##/#.##");
}

// Too large is an error, while a character the font lacks is a success holding nothing, so callers
// have to check both.
TEST(Draw, AGlyphTooLargeIsNotAMissingGlyph) {
  const Font font = font_of("glyph A 1 {\nline -256 -256 256 256\n}");
  const std::string message = "glyph A is too large to draw at size 32";
  EXPECT_EQ(font.render_glyph('A', 32).error(), message);
  EXPECT_EQ(font.at(32).error(), message);
  EXPECT_FALSE(font.render_glyph('B', 32).value());
  EXPECT_FALSE(font.advance('B'));
}

TEST(Draw, AliasesCannotMultiplyALargeBitmapWithoutEnd) {
  std::string body = "glyph A 1 {\nline 0 0 255 255\n}\n";  // 8192 pixels square at size 32
  for (int i = 0; i < 16; ++i) body += "glyph " + nth(i) + " = A\n";
  const Font font = font_of(body);
  // Seventeen bitmaps of 8192 × 8192 would be 1140850688 pixels. The refusal depends on the size
  // asked for: the same font draws at size 1.
  EXPECT_EQ(font.at(32).error(), "the font is too large to draw at size 32");
  EXPECT_EQ(font.at(1).value().glyphs.size(), 17u);
}

// A pair that isn't written falls back to both originals at once. À U therefore takes A V, -1 cell
// or -2 pixels, and not the 0 written for À V. That written 0 stops the fallback for À V and
// leaves no entry in the sized table.
TEST(Kerning, AliasesFallBackUnlessTheirPairIsWritten) {
  const Font font = font_of(
      "glyph A 5\nglyph V 5\nglyph Á = A\nglyph À = Á\nglyph Â = A\nglyph U = V\n"
      "kern A V -1\nkern À V 0\nkern Â V 2\nkern V Á 3");
  const SizedFont sized = font.at(2).value();
  EXPECT_EQ(sized.kerning, (Kerning{{{'A', 'U'}, -2},
                                    {{'A', 'V'}, -2},
                                    {{'V', U'Á'}, 6},
                                    {{U'À', 'U'}, -2},
                                    {{U'Á', 'U'}, -2},
                                    {{U'Á', 'V'}, -2},
                                    {{U'Â', 'U'}, -2},
                                    {{U'Â', 'V'}, 4}}));
  // The question mark has no glyph, and ranging over the literal also visits its closing null, so
  // characters outside the font are compared too.
  for (const char32_t left : U"AVUÁÀÂ?") {
    for (const char32_t right : U"AVUÁÀÂ?") {
      EXPECT_EQ(2 * font.kern(left, right), sized.kern(left, right));
    }
  }
  EXPECT_EQ(sized.metrics, (Metrics{20, 16, 10, 8, 12, 4}));
}

}  // namespace
}  // namespace txops::testing
