// The cells that each op writes. Stored pictures depend on every one of them.
#include <pxops/raster.h>

#include "support.h"

namespace pxops {
namespace {

// A picture lists the rows from the top, parted by spaces. A digit is a palette index and a dot is
// index 0, which is also what an undrawn canvas cell holds.
struct Drawing {
  std::string lines;
  std::string picture;
};

void expect_drawings(const std::vector<Drawing>& drawings) {
  for (const auto& [lines, picture] : drawings) {
    const Render render = render_of(lines);
    EXPECT_EQ(problems_of(render), Texts{}) << lines;
    EXPECT_EQ(picture_of(render), picture) << lines;
  }
}

TEST(Drawing, PensAndLines) {
  // A pen of even size reaches one cell further right and down than left and up: size 4 at (1, 1)
  // covers 0 to 3. pixel ignores both thickness and pattern, and points off the surface are
  // dropped without a problem.
  expect_drawings({
      {"canvas 3 3;thickness 2;line 0 0 0 0", "11. 11. ..."},
      {"canvas 3 3;thickness 3;line 1 1 1 1", ".1. 111 .1."},
      {"canvas 4 4;thickness 4;rect 1 1 1 1", ".11. 1111 1111 .11."},
      {"canvas 6 3;line 0 0 5 2", "11.... ..11.. ....11"},
      {"canvas 6 3;line 5 0 0 2", "....11 ..11.. 11...."},
      {"canvas 3 3;poly 0 0 2 0 2 2", "111 ..1 ..1"},
      {"canvas 3 3;poly 0 0 2 0 2 2 close", "111 .11 ..1"},
      {"canvas 3 2;thickness 5;pattern 2 2 rows;pixel 0 0 -1 1 2 1 3 0", "1.. ..1"},
      {"canvas 3 1;run -1 0 1 2 0 1 2", "2.1"},
  });
  // The thickness op refuses 0, so the one-cell pen for it can only be checked by a direct call.
  EXPECT_THAT(raster::pen(0), testing::ElementsAre(Point{0, 0}));
}

TEST(Drawing, RectanglesAndEllipses) {
  // A width or height of zero or less draws nothing and is no problem. Filled shapes ignore the
  // thickness, and a narrow ellipse can leave the end rows of its box empty, as the 3 by 8 one
  // does.
  expect_drawings({
      {"canvas 4 4;rect 0 0 4 4", "1111 1..1 1..1 1111"},
      {"canvas 2 2;rect 1 1 0 1;fillrect 1 1 -1 -1;ellipse 0 0 2 0;fillellipse 1 0 -1 2", ".. .."},
      {"canvas 5 5;ellipse 0 0 5 5", ".111. 1...1 1...1 1...1 .111."},
      {"canvas 4 4;ellipse 0 0 4 4", ".11. 1..1 1..1 .11."},
      {"canvas 6 3;ellipse 0 0 6 3", ".1111. 1....1 .1111."},
      {"canvas 4 4;thickness 9;fillellipse 0 0 4 4", ".11. 1111 1111 .11."},
      {"canvas 2 5;ellipse 0 0 2 5", "11 11 11 11 11"},
      {"canvas 5 2;fillellipse 0 0 5 2", "11111 11111"},
      {"canvas 3 8;fillellipse 0 0 3 8", "... .1. 111 111 111 111 .1. ..."},
  });
}

TEST(Drawing, ShapesFarLargerThanTheSurfaceAreCutToIt) {
  // Cutting must not move an edge or an axis. The rect at -65531 has its far edge at -65531 +
  // 65536 - 1 = 4, and a pen of 5 reaches back to 2, hence the last row and column. The mirror box
  // spans -32766 to 32769, so x goes to 3 - x.
  expect_drawings({
      {"canvas 2 2;fillrect 1 0 65536 65536", ".1 .1"},
      {"canvas 2 2;fillellipse -32768 -32768 65536 65536", "11 11"},
      {"canvas 3 3;thickness 4;rect -2 -2 65536 65536", "111 1.. 1.."},
      {"canvas 3 3;thickness 5;rect -65531 -65531 65536 65536", "..1 ..1 111"},
      {"canvas 4 1;run 0 0 1 2;mirror x -32766 -32768 65536 65536", "1221"},
      {"canvas 4 1;run 0 0 1 2;copy 0 0 65536 65536 -65532 -65535 rot180", "..21"},
  });
}

TEST(Drawing, Floods) {
  // A flood spreads through sides and not corners, so a diagonal line stops it.
  expect_drawings({
      {"canvas 3 3;line 2 0 0 2;color 2;flood 0 0", "221 21. 1.."},
      {"canvas 5 3;line 1 0 1 1;line 3 1 3 2;color 2;flood 0 0", "21222 21212 22212"},
      // The paint holds the colour that it replaces.
      {"canvas 4 2;pattern 0 2 cols;flood 3 1", ".2.2 .2.2"},
      // In a group, empty cells are a region apart from those drawn in index 0.
      {"canvas 3 1;group g 3 1;run 1 0 0;flood 0 0;};color 2;clear;place g 0 0", "1.2"},
  });
  // Replacing index 0 with index 0 writes no cell, so the line has no rectangle.
  EXPECT_EQ(render_of("color 0;flood 0 0").drawn[1], std::nullopt);
}

TEST(Drawing, PatternsAndRampsAreAnchoredToTheSurface) {
  // Bit y * 4 + x of a mask picks the first colour, and the mask repeats every 4 cells: 0x0021 has
  // bits 0 and 5, for (0, 0) and (1, 1). In the stepped ramp x = 2 is exactly a third of the way
  // and stays in the lower band. Turning noise off also drops a pattern, because one paint is in
  // effect at a time.
  expect_drawings({
      {"canvas 4 2;pattern 1 2 checker;fillrect 1 0 9 9", ".212 .121"},
      {"canvas 4 2;pattern 1 2 bayer8;clear", "1212 2121"},
      {"canvas 2 3;pattern 1 2 rows;clear", "11 22 11"},
      {"canvas 5 4;pattern 1 0 bayer3;clear", "1.1.1 ..... ..1.. ....."},
      {"canvas 5 2;pattern 1 0 0x0021;clear", "1...1 .1..."},
      {"canvas 2 1;pattern 2 2 rows;noise off;clear", "11"},
      {"canvas 7 1;gradient linear 0 0 6 0 0 1 2 stepped;clear", "...1122"},
      {"canvas 2 2;gradient linear 1 1 1 1 1 2;clear", "11 11"},
      {"canvas 4 4;gradient square 0 0 4 4 1 2;clear", "2222 2212 2122 2222"},
      {"canvas 2 1;gradient radial 0 0 1 1 1 2;clear", "12"},
  });
}

// The hashes come from a separate, cell-by-cell implementation with unbounded integers. A ramp of
// 256 colours shows twelve bits of each position.
TEST(Drawing, GradientsAndNoiseAreFrozen) {
  std::string palette;
  std::string ramp;
  // The entries can all be black because only the indices are hashed.
  for (int index = 0; index < 256; ++index) {
    palette += optext::format("pal c{} #000;", index);
    ramp += optext::format(" {}", index);
  }
  const std::pair<const char*, uint32_t> cases[] = {
      {"gradient linear 290 -3 7 40", 0xF3CB798F},
      {"gradient radial 20 -9 250 61", 0xB1D8333B},
      {"gradient radial -30000 -20000 65536 40003", 0x4B430615},
      {"gradient square 20 -9 250 61", 0x5F5AC286},
      {"noise perlin 37 1 7", 0xED2DE599},
      {"noise perlin 12 8 -7", 0x46122EB2},
      {"noise simplex 37 1 7", 0x7E0CCBF3},
      {"noise simplex 12 8 -65536", 0x8F2E0997},
  };
  for (const auto& [paint, expected] : cases) {
    // Filling in two parts that meet at x = 13 also checks that the paint does not restart at a
    // shape's edge.
    const Render render = render_of(palette + "canvas 300 24;" + paint + ramp +
                                    ";fillrect 0 0 13 24;fillrect 13 0 999 24");
    // This is 32-bit FNV-1a over the indices in row order. It relies on unsigned arithmetic
    // wrapping.
    uint32_t hash = 2166136261;
    for (const uint8_t pixel : render.image.pixels) hash = (hash ^ pixel) * 16777619;
    EXPECT_EQ(hash, expected) << paint;
  }
}

TEST(Drawing, PlaceFlipsThenTurns) {
  const std::string start =
      "pal a #000;pal b #000;pal c #000;pal d #000;pal e #000;pal f #000;pal g #000;canvas 3 3;"
      "group g 3 2;run 0 0 1 2 3;run 0 1 4 5;};color 6;clear;place g ";
  // The typed order of flip and turn has no effect: "rot90 flipx" flips 123 456 to 321 654 and
  // then turns it clockwise to 63 52 41. Recolours look at the source cell once and the last rule
  // for a colour wins, so 1 becomes 2 and is not turned back by 2>1.
  expect_drawings({
      {start + "0 0", "123 456 666"},
      {start + "0 0 flipx", "321 654 666"},
      {start + "0 0 flipy", "456 123 666"},
      {start + "0 0 rot90", "416 526 636"},
      {start + "0 0 rot180", "654 321 666"},
      {start + "0 0 rot270", "366 256 146"},
      {start + "0 0 rot90 flipx", "636 526 416"},
      {start + "-1 1 rot90", "666 166 266"},
      {start + "0 0 1>5 1>2 2>1", "213 456 666"},
  });
}

TEST(Drawing, CopyAndMirror) {
  // An overlapping copy reads its source before it writes, else the first case would smear into
  // 1111. Source cells off the surface leave their targets alone, which is why the second case
  // keeps the 1s at x = 2 and 3.
  expect_drawings({
      {"canvas 5 1;run 0 0 1 2 0;copy 0 0 3 1 1 0", "112.."},
      {"canvas 5 1;clear;run 0 0 2;copy -2 0 3 1 2 0", "21112"},
      {"canvas 3 3;run 0 0 1 2;copy -1 0 3 1 2 0 rot90", "12. ..1 ..2"},
      {"canvas 5 1;run 0 0 1 2 1;mirror x", "12121"},
      {"canvas 2 4;run 0 0 1 2;mirror y 1 0 5 3", "12 .. .2 .."},
      // A mirror copies a group's empty cells too.
      {"canvas 2 2;group g 2 2;px 0 0 1 1;mirror y;};color 2;clear;place g 0 0", "12 12"},
  });
}

TEST(Drawing, AGroupBorrowsTheStyleAndGivesItBack) {
  // The group's clear uses the borrowed colour 2. After the closing line, colour, thickness and
  // pattern are as they were before the group.
  expect_drawings({
      {"canvas 4 2;color 2;group g 1 1;clear;color 1;thickness 3;pattern 1 1 rows;};"
       "place g 0 0;line 2 0 2 0;fillrect 3 1 1 1",
       "2.2. ...2"},
  });
}

}  // namespace
}  // namespace pxops
