// What outside readers make of the files is checked in truetype/.
#include <gmock/gmock.h>
#include <txops/ttf.h>

#include "support.h"
#include "ttf/tables.h"

namespace txops::ttf {
namespace {

using optext::Bytes;
using ::testing::ElementsAre;
using testing::font_of;
using ::testing::HasSubstr;
using testing::nth;
using testing::nth_character;
using Texts = std::vector<std::string>;

// A round pen one cell wide at 100 units to a cell, so expected coordinates below are cells times
// 100.
const Face face{{10, 8, 5, 4, 6, 2}, 1, false, 100};

// The second E is the Cyrillic letter, an alias of the Latin one. È and É carry the same stroke at
// different places, clear of the E. The dot of Ê touches the top bar of its E.
const std::string accents =
    "glyph E 5 {\npoly 3 0 0 0 0 4 3 4\n}\nglyph Е = E\n"
    "glyph È 5 {\nuse E\nline 1 6 2 7\n}\n"
    "glyph É 5 {\nline 2 7 3 8\nuse Е 1 -1\n}\n"
    "glyph Ê 5 {\nuse E\ndot 1 5\n}\n";

std::string refusal(const Font& font, const Options& options = {}) {
  const auto exported = export_font(font, options);
  return exported ? "" : exported.error();
}

// The bytes as big-endian 16-bit words.
std::vector<int> words(optext::ByteView bytes) {
  std::vector<int> all;
  // A last odd byte is left out.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) all.push_back(bytes[i] << 8 | bytes[i + 1]);
  return all;
}

// A cell gets 100 units unless that makes the em too large. For a line of 200, 82 units would give
// 16400, past TrueType's limit of 16384, so it gets 81. A cell can't go below 1 unit, so a line of
// 70000 has its em held to 65535, the most 16 bits hold. The default pen is the last entry over
// its size, 3 / 4.
TEST(Ttf, UnitsAndPenFollowTheFont) {
  Font font = font_of("pen 1 2 2 3\n");
  for (const auto& [line, per_cell, per_em] :
       {std::array{10, 100, 1000}, {200, 81, 16200}, {70000, 1, 65535}}) {
    font.metrics.line = line;
    const TtfExport exported = export_font(font).value();
    EXPECT_EQ(exported.units_per_cell, static_cast<uint32_t>(per_cell));
    EXPECT_EQ(exported.units_per_em, per_em);
    EXPECT_EQ(exported.pen, 0.75);
    EXPECT_EQ(exported.glyph_count, 1u);
    // The third word of the file is its number of tables.
    EXPECT_EQ(words(exported.bytes)[2], 10) << "no kern table";
  }
}

TEST(Ttf, RefusesBadOptions) {
  const Font font = font_of("");
  EXPECT_EQ(refusal({}), "the font's line is 0: it needs metrics");
  EXPECT_EQ(refusal(font, {.pen = 0.04}), "the pen is 0.04 cells: it goes from 0.05 to 3");
  // NaN fails every comparison, so it is refused only if the check asks whether the pen lies
  // inside the range.
  EXPECT_EQ(refusal(font, {.pen = NAN}), "the pen is NaN cells: it goes from 0.05 to 3");
  EXPECT_EQ(refusal(font, {.pen = 0.05}) + refusal(font, {.pen = 3}), "");
  // Names are stored as UTF-16, so 32768 letters take 65536 bytes, one more than a 16-bit length
  // can hold.
  EXPECT_EQ(refusal(font, {.notice = std::string(32768, 'x')}),
            "the names are too long for a TrueType font");
  // Blank options count as not given: the family and version fall back to their defaults, and the
  // notice is left out.
  EXPECT_EQ(export_font(font, {.family = " ", .notice = "\t", .version = ""}).value().bytes,
            export_font(font, {.family = "TXOP", .version = "1.000"}).value().bytes);
}

TEST(Ttf, RefusesAGlyphThatOverflowsTheGridOrAField) {
  const std::string far_dot = "glyph . 1 {\ndot 200 0\n}\n";
  for (const std::string& glyph : Texts{
           "glyph X 1 {\nline -256 -256 256 256\n}\n",
           "glyph X 1 {\nline -256 0 256 0\n}\n",
           far_dot + "glyph X 1 {\nuse . 200 0\n}\n",
           "part p 1 1 {\ndot -200 0\n}\n" + far_dot + "glyph X 1 {\nuse .\nplace p -200 0\n}\n",
       }) {
    EXPECT_EQ(refusal(font_of(glyph)), "glyph X is too large for a TrueType font") << glyph;
  }

  // Here the coordinates stay below 20000 units. What doesn't fit is the total, since 100 uses of
  // 100 dots put 10000 contours in one composite.
  std::string dots, rows;
  for (int i = 0; i < 100; ++i) {
    dots += optext::format("dot {} 0\n", 2 * i);
    rows += optext::format("use . 0 {}\n", 2 * i);
  }
  EXPECT_EQ(refusal(font_of("glyph . 1 {\n" + dots + "}\nglyph X 1 {\n" + rows + "}\n")),
            "glyph X is too large for a TrueType font");
}

TEST(Ttf, RefusesTooManyGlyphsOrSegments) {
  const auto spaces = [](char32_t count, char32_t first, char32_t stride) {
    Font font = font_of("");
    for (char32_t i = 0; i < count; ++i) font.glyphs[first + i * stride] = DrawnGlyph{};
    return font;
  };
  // The glyph for missing characters takes a place of its own, so 65535 characters make 65536
  // glyphs.
  EXPECT_EQ(refusal(spaces(65535, 0x10000, 1)),
            "65536 glyphs: a TrueType font holds at most 65535");
  // A stride of 2 keeps the characters from forming runs, so each needs its own segment, and the
  // table ends with one more. At 16 bytes plus 8 for each segment, 8189 segments take 65528 bytes
  // and 8190 take 65536, too many for the 16-bit length.
  EXPECT_EQ(refusal(spaces(8188, 0x100, 2)), "");
  EXPECT_EQ(refusal(spaces(8189, 0x100, 2)), "the character map is too large for a TrueType font");
}

// Glyph 0 stands for missing characters and glyph 5 is the stroke shared by È and É, stored at the
// origin with no advance. A component reads as x shift, glyph, y shift, so È places the stroke at
// 100, 600 and É at 200, 700. Ê touches its E, so it is united into contours of its own.
TEST(Ttf, PiecesThatKeepApartMakeACompositeAndShareTheirParts) {
  const GlyphSet set = build_glyph_set(font_of(accents), face, {}).value();
  EXPECT_EQ(set.char_glyphs, (GlyphIds{{U'E', 1}, {U'È', 2}, {U'É', 3}, {U'Ê', 4}, {U'Е', 1}}));
  ASSERT_EQ(set.glyphs.size(), 6u);
  EXPECT_EQ(set.glyphs[0].advance, 400);
  EXPECT_EQ(set.glyphs[0].bbox, (Bounds{0, 0, 300, 500}));
  EXPECT_EQ(set.glyphs[2].components, (std::vector<TtfComponent>{{0, 1, 0}, {100, 5, 600}}));
  EXPECT_EQ(set.glyphs[3].components, (std::vector<TtfComponent>{{100, 1, -100}, {200, 5, 700}}));
  EXPECT_TRUE(set.glyphs[4].components.empty());
  EXPECT_FALSE(set.glyphs[4].contours.empty());
  EXPECT_EQ(set.glyphs[5].advance, 0);
}

// É needs the outline of E, so the set holds the missing-character glyph, E, É and the shared
// stroke, but only É can be typed.
TEST(Ttf, ASubsetBringsWhatItUsesWithoutMappingIt) {
  const GlyphSet set = build_glyph_set(font_of(accents), face, std::set{U'É'}).value();
  EXPECT_EQ(set.char_glyphs, (GlyphIds{{U'É', 2}}));
  EXPECT_EQ(set.glyphs.size(), 4u);
}

// Twelve glyphs each use the next one shifted by a cell, down to a dot, so the top box is the
// dot's moved by 1200 units. Each also uses a glyph without ink at -50, -50, which must not
// stretch the box. The depth counts the twelve and the dot.
TEST(Ttf, BoxesAndTotalsAreExactAtAnyDepth) {
  std::string text = "glyph _ 1\nglyph - 1 {\nuse _\n}\nglyph " + nth(12) + " 1 {\ndot 0 0\n}\n";
  for (int i = 0; i < 12; ++i) {
    text += optext::format("glyph {} 1 {{\nuse {} 1 0\nuse - -50 -50\n}}\n", nth(i), nth(i + 1));
  }
  const GlyphSet set = build_glyph_set(font_of(text), face, {}).value();
  const TtfGlyph& top = set.glyphs[set.char_glyphs.at(nth_character(0))];
  const TtfGlyph& dot = set.glyphs.back();
  const Bounds ink = dot.bbox;
  EXPECT_EQ(top.bbox, (Bounds{ink.min_x + 1200, ink.min_y, ink.max_x + 1200, ink.max_y}));
  EXPECT_EQ(top.totals.points, dot.totals.points);
  EXPECT_EQ(top.totals.depth, 13);
}

// These glyphs are set directly, without compile. A uses itself and B uses a character the font
// lacks, so both are mapped but empty. C is an alias of itself and leads to no glyph, so it isn't
// mapped.
TEST(Ttf, AHandMadeFontWithALoopOrAGapStillExports) {
  Font font = font_of("");
  font.glyphs = {
      {U'A', DrawnGlyph{{Use{U'A'}}}}, {U'B', DrawnGlyph{{Use{U'?'}}}}, {U'C', Alias{U'C'}}};
  const GlyphSet set = build_glyph_set(font, face, {}).value();
  EXPECT_EQ(set.char_glyphs, (GlyphIds{{U'A', 1}, {U'B', 2}}));
  EXPECT_TRUE(set.glyphs[1].empty() && set.glyphs[2].empty());
}

// The ink of l fills the line exactly, from -2 up to 8, and isn't named, while t moves it one cell
// too high. The alias h isn't listed beside g. Pairs that share glyphs warn only when their values
// differ, so the two pairs of 2 stay silent. In both clashes the value kept belongs to the
// original glyph, not its alias.
TEST(Ttf, WarnsInOrder) {
  const Font font = font_of(
      "glyph 0 5\nglyph 1 4\nglyph 7 = 0\n"
      "glyph g 5 {\nline 0 -3 0 0\n}\nglyph h = g\nglyph l 5 {\nline 0 -2 0 7\n}\n"
      "glyph t 5 {\nuse l 0 1\n}\n"
      "glyph A 5\nglyph K = К\nglyph К 5\n"
      "kern K A -1\nkern К A -3\nkern A K 2\nkern A К 2\nkern A 0 1\nkern A 7 0\n");
  EXPECT_THAT(
      export_font(font).value().warnings,
      ElementsAre(
          "the digits are not tabular (char:advance 0:5 1:4 7:5): numbers that change will move",
          "ink above the line's ascent or below its descent, which Windows (GDI) would clip: gt",
          "kern A0 1 and A7 0 share glyphs in the TTF: it kerns both by 1",
          "kern КA -3 and KA -1 share glyphs in the TTF: it kerns both by -3"));
}

// Character 106 has no glyph, which leaves 105 × 105 = 11025 pairs. The 105 zeros of character 1
// don't count, but its pair with 7 is then set to -1, making 10921. A subtable takes 14 bytes plus
// 6 for each pair, so 10920 pairs fill 65534 of at most 65535 bytes.
TEST(Ttf, KerningIsClampedAndCutToOneSubtable) {
  Font font = font_of("");
  GlyphIds ids;
  for (char32_t c = 1; c <= 105; ++c) {
    font.glyphs[c] = DrawnGlyph{};
    ids[c] = c;
    for (char32_t right = 1; right <= 106; ++right) font.kerning[{c, right}] = c == 1 ? 0 : 400;
  }
  font.kerning[{1, 7}] = -1;
  Texts warnings;
  const auto table = words(kern_table_writer(kern_pair_collector(font, ids, face, warnings)));
  EXPECT_EQ(warnings,
            Texts{"10921 kerning pairs: a kern table holds 10920, the rest are left out"});
  // The pair 1, 7 is -100 units, shown unsigned as 65436. The others would be 40000 units and are
  // held to 32767.
  EXPECT_THAT(std::vector(table.begin(), table.begin() + 15),
              ElementsAre(0, 1, 0, 65534, 1, 10920, 49152, 13, 16368, 1, 7, 65436, 2, 1, 32767));
  // The pairs are sorted, so the one left out is the last, 105 with 105.
  EXPECT_THAT(std::vector(table.end() - 3, table.end()), ElementsAre(105, 104, 32767));
}

// A step of up to 255 either way takes one byte, with its sign in the flag, and a step of 0 takes
// none. So 300 and -256 need two bytes in x, while -255 needs one.
TEST(Ttf, PointsTakeTheFewestBytes) {
  outline::Contour contour{{100, -50, true}, {400, -50}, {144, 205}};
  // This adds 300 equal points. The first has a step and its own flag. The other 299 share a
  // repeated flag, which covers at most 256 points, so it is written twice, for 256 and 43.
  contour.resize(303, {-111, 205});
  const Bytes glyf = glyf_table_writer(std::vector{TtfGlyph{{contour}}}).glyf;
  const Bytes flags_then_x_then_y{0x17, 0x20, 0x24, 0x22, 0x38, 255, 0x38, 42,
                                  100,  1,    44,   255,  0,    255, 50,   255};
  // The 14 bytes skipped are the glyph header, the one contour end and the instruction length.
  EXPECT_EQ(Bytes(glyf.begin() + 14, glyf.end()), flags_then_x_then_y);
}

TEST(Ttf, OffsetsTurnLongOnlyWhenTheyMust) {
  // A composite takes 10 bytes and 8 for each component.
  std::vector<TtfGlyph> glyphs(3, {.components = std::vector<TtfComponent>(5460)});
  // Each glyph takes 10 + 8 × 5460 = 43690 bytes. Short offsets are stored halved, so the end at
  // 131070 becomes 65535, the largest that fits.
  const OutlineTables longest_short = glyf_table_writer(glyphs);
  EXPECT_FALSE(longest_short.long_offsets);
  EXPECT_THAT(words(longest_short.loca), ElementsAre(0, 21845, 43690, 65535));
  glyphs.back().components.emplace_back();
  const OutlineTables too_long = glyf_table_writer(glyphs);
  EXPECT_TRUE(too_long.long_offsets);
  // One more component moves the end to 131078. Each offset now takes two words, and 2, 6 stands
  // for 2 × 65536 + 6.
  EXPECT_THAT(words(too_long.loca), ElementsAre(0, 0, 0, 43690, 1, 21844, 2, 6));
}

// Leading spaces and any run of v are skipped before the number. Text with no number there gives
// 1.0, so the word Version leads to the default. Values are held between 0 and 0x7FFF, and nan
// gives 0. The second word is the fraction in 65536ths, so 0.5 is 0x8000.
TEST(Ttf, TheRevisionIsTheVersionsLeadingNumber) {
  const std::pair<const char*, std::vector<int>> cases[] = {{" V2.5 beta", {2, 0x8000}},
                                                            {"vv1.25", {1, 0x4000}},
                                                            {"Version 3", {1, 0}},
                                                            {"v", {1, 0}},
                                                            {"-3", {0, 0}},
                                                            {"1e9", {0x7FFF, 0}},
                                                            {"nan", {0, 0}}};
  for (const auto& [version, revision] : cases) {
    const Bytes head = head_table_writer({}, face, version, false);
    EXPECT_EQ(words(optext::ByteView(head).subspan(4, 4)), revision) << version;
  }
}

// The names are stored back to back, so the version runs straight into the PostScript name. A
// family with no usable letters falls back to TXOP. A long one is cut to 54 letters, which with
// -Regular makes 62, inside the usual limit of 63.
TEST(Ttf, ThePostScriptNameIsShortAndPlain) {
  const auto names = [](const std::string& family) {
    const auto units = words(name_table_writer(family, "", "1", 1).value());
    return std::string(units.begin(), units.end());
  };
  EXPECT_THAT(names("Шрифт"), HasSubstr("Version 1TXOP-Regular"));
  EXPECT_THAT(names(std::string(60, 'x')), HasSubstr("1" + std::string(54, 'x') + "-Regular"));
}

}  // namespace
}  // namespace txops::ttf
