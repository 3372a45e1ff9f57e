/*
 * Tests the glyph atlas: where `sdf_atlas` packs each glyph, what its texels hold, which settings
 * it refuses, and the JSON that describes the result. Small fonts written in place give layouts
 * that can be worked out by hand, while the example fonts check the same rules on a full character
 * set and against the reference document.
 */
#include <builtin/files.h>
#include <gmock/gmock.h>
#include <txops/atlas.h>

#include <nlohmann/json.hpp>

#include "support.h"

namespace txops::testing {

// docs/txop-sdf.md, embedded by the build.
std::span<const builtin::File> atlas_reference();

namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

Font example(const std::string& name) {
  return compile(Document::parse(builtin::file("examples/" + name + ".txop"))).value();
}

// Ink of 3 × 5, 3 × 3 (from column -1 and row -1) and 2 × 3 cells, and a space.
Font small_font() {
  // The kern line pairs each character of AB with each of BC, so it also holds the pair B B.
  return font_of(
      "glyph A 4 {\nline 0 0 2 4\n}\nglyph B 3 {\nline -1 -1 1 1\n}\nglyph C 3 {\nline 1 0 2 2\n}\n"
      "glyph U+0020 2\nkern AB BC -1");
}

// A is 3 wide and C is 2, which with a gap of 1 fills the width of 6. B, as tall as C but later in
// the list, starts the next row at 5 + 1 = 6 and ends at 9.
TEST(Atlas, PacksTallestFirstAndKeepsTheListsOrder) {
  const SdfAtlas atlas = sdf_atlas(small_font(), {}, {.chars = U"C BA", .width = 6}).value();
  EXPECT_THAT(
      atlas.glyphs,
      ElementsAre(AtlasGlyph{'C', 4, 0, 2, 3, 1, 3, 3}, AtlasGlyph{' ', 0, 0, 0, 0, 0, 0, 2},
                  AtlasGlyph{'B', 0, 6, 3, 3, -1, 2, 3}, AtlasGlyph{'A', 0, 0, 3, 5, 0, 5, 4}));
  EXPECT_EQ(atlas.height, 9u);

  const SdfAtlas automatic = sdf_atlas(small_font(), {}, {.chars = U"AA"}).value();
  EXPECT_EQ(std::pair(automatic.width, automatic.height), std::pair(8u, 5u));
}

// The ink of B spans -1 to 2. A padding of one texel is two pixels at shrink 2, giving -3 to 4,
// and the left edge moves out to -4 to stay on the texel grid: 8 pixels, or 4 texels. Of the
// font's pairs only B B has both sides in the atlas.
TEST(Atlas, WidensInkToTheTexelGridAndKernsOnlyItsOwnCharacters) {
  const SdfAtlas atlas =
      sdf_atlas(small_font(), {.padding = 1}, {.chars = U"B", .shrink = 2}).value();
  EXPECT_THAT(atlas.glyphs, ElementsAre(AtlasGlyph{'B', 0, 0, 4, 4, -4, 4, 3}));
  EXPECT_EQ(atlas.kerning, (Kerning{{{'B', 'B'}, -1}}));
}

TEST(Atlas, EveryRectangleHoldsItsOwnGlyphAndNoOther) {
  const Font font = example("english");
  const SdfAtlas atlas =
      sdf_atlas(font, {.output = sdf::Output::Grey16, .mask = sdf::Mask::Hard, .padding = 2},
                {.size = 2})
          .value();
  ASSERT_EQ(atlas.glyphs.size(), font.glyphs.size());

  // Counts how many rectangles cover each texel; a maximum of 1 shows that none overlap.
  std::vector<int> covered(atlas.texels.size());
  std::vector<bool> ink(atlas.texels.size());
  for (const AtlasGlyph& entry : atlas.glyphs) {
    ASSERT_TRUE(entry.x + entry.w <= atlas.width && entry.y + entry.h <= atlas.height);
    for (uint32_t i = 0; i < entry.w * entry.h; ++i) {
      ++covered[(entry.y + i / entry.w) * atlas.width + entry.x + i % entry.w];
    }
    const GlyphBitmap glyph = *font.render_glyph(entry.character, 2).value();
    // The rectangle starts at the padded edge, so the difference between the two origins is where
    // the bare bitmap lies within it.
    const uint32_t x = entry.x + glyph.left - entry.left;
    const uint32_t y = entry.y + entry.top - glyph.top;
    for (uint32_t i = 0; i < glyph.bitmap.size(); ++i) {
      ink.at((y + i / glyph.width) * atlas.width + x + i % glyph.width) = glyph.bitmap[i] == 1;
    }
  }
  EXPECT_EQ(std::ranges::max(covered), 1);
  // With a hard mask and no shrinking, a texel is in the upper half of the 16-bit range exactly
  // where the pixel is ink.
  for (std::size_t i = 0; i < ink.size(); ++i) ASSERT_EQ(atlas.texels[i] > 32767, ink[i]) << i;
}

// The first case also has a bad size, so it fixes that the output is checked first. The width of
// 8195 is 3 cells of ink and 4096 of padding on either side. The largest paddings and gaps must
// reach the texel limit and not wrap round to a small atlas.
TEST(Atlas, Refusals) {
  const struct {
    sdf::SdfSettings field;
    AtlasSettings settings;
    std::string message;
  } cases[] = {
      {{.output = sdf::Output::Plane},
       {.size = 0},
       "an atlas is a grey image: output grey8 or grey16, not plane"},
      {{}, {.size = 0}, "the size is 1 to 32, not 0"},
      {{}, {.shrink = 9}, "shrink is 1 to 8, not 9"},
      {{}, {.width = 4097}, "the atlas is at most 4096 texels wide"},
      {{}, {.chars = U"éAz"}, "the font has no glyph for éz"},
      {{.padding = 4096}, {.width = 64}, "a glyph is 8195 texels wide, wider than the atlas's 64"},
      {{.padding = 4096}, {}, "the atlas would hold more than 67108864 texels"},
      {{.padding = UINT32_MAX},
       {.gap = UINT32_MAX},
       "the atlas would hold more than 67108864 texels"},
  };
  for (const auto& [field, settings, message] : cases) {
    EXPECT_EQ(sdf_atlas(small_font(), field, settings).error(), message);
  }
  // The two dots span 513 cells, which is 16416 pixels at size 32.
  EXPECT_EQ(sdf_atlas(font_of("glyph A 1 {\ndot -256 -256 256 256\n}"), {}, {.size = 32}).error(),
            "glyph A is too large to draw at size 32");
}

TEST(AtlasJson, IsLaidOutAsDocumented) {
  const SdfAtlas atlas =
      sdf_atlas(example("lantern"), {.padding = 4}, {.chars = U"To ", .size = 8, .shrink = 2})
          .value();
  // The document must hold this output to the letter, so a change to the layout or to the example
  // font needs the document changed too.
  EXPECT_THAT(atlas_reference().front().content,
              HasSubstr("```json\n" + atlas_json(atlas, "lantern.png") + "```"));

  // A font without glyphs still gives one blank texel, and the gap adds nothing to it.
  const SdfAtlas empty = sdf_atlas(font_of(""), {}, {.gap = 9}).value();
  EXPECT_THAT(empty.texels, ElementsAre(0));
  EXPECT_THAT(atlas_json(empty, ""), EndsWith("\"glyphs\": [\n\n  ],\n  \"kerning\": []\n}\n"));
}

TEST(AtlasJson, ParsesWhateverTheCharactersAndTheName) {
  const std::string name = "a\tb\\\"é\n.png";
  const std::string text = atlas_json(sdf_atlas(example("english"), {}, {}).value(), name);
  EXPECT_THAT(text, HasSubstr(R"("a\u0009b\\\"é\u000a.png")"));
  const auto json = nlohmann::json::parse(text);
  EXPECT_EQ(json["image"], name);
  ASSERT_GE(json["glyphs"].size(), 189u);
  for (const auto& glyph : json["glyphs"]) {
    EXPECT_EQ(glyph["char"], optext::encode_utf8(glyph["code"].get<char32_t>()));
  }
}

}  // namespace
}  // namespace txops::testing
