// The font's pictures: the glyph view, the atlas of sizes, its captures and their limits.
#include <algorithm>

#include "outputs/size_report.h"
#include "tests/editor_test.h"
#include "workspaces/text/glyph_picture.h"
#include "workspaces/text/metric_labels.h"
#include "workspaces/text/sizes_atlas.h"

namespace quorvane {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr std::string_view metrics =
    "metrics line 10 baseline 8 cap 5 x 4 ascender 6 descender 2\n";

class TextPictures : public EditorTest {
 protected:
  void load_font(std::string_view glyphs) {
    load(WorkspaceKind::Text, std::string(metrics) + std::string(glyphs));
  }
  // Refers into the document's current result, so it has to be fetched again after another load.
  // The font must have compiled.
  const txops::Font& font() const { return app.text.document.result().font.value(); }
};

TEST_F(TextPictures, EachStrokeOfTheGlyphViewIsDrawnAlone) {
  std::string glyph = "glyph I 60 {\n";
  // Fifty dots side by side, more than the view keeps separate strokes for.
  for (int x = 0; x < 50; ++x) glyph += fmt::format("  dot {} 0\n", x);
  load_font(glyph + "}\n");
  const GlyphPicture picture =
      glyph_view_picture(app.text.document, all_lines, font(), U'I', 1).value().value();
  EXPECT_EQ(picture.cells.size(), 50u);
  // The picture holds all fifty cells, but the list of single strokes is cut at its maximum.
  ASSERT_EQ(picture.strokes.size(), GlyphPicture::max_strokes);
  for (std::size_t i = 0; i < picture.strokes.size(); ++i) {
    EXPECT_EQ(picture.strokes[i].line, i + 2);
    ASSERT_EQ(picture.strokes[i].cells.size(), 1u) << i;
    EXPECT_EQ(picture.strokes[i].cells.front().x, static_cast<std::int32_t>(i));
  }
}

TEST_F(TextPictures, TheAtlasOfSizesIsAsWideAsItsWidestGlyph) {
  load_font("glyph - 201 {\n  line 0 0 200 0\n}\nglyph i 2 {\n  dot 0 0\n}\n");
  const pxops::Image atlas = sizes_atlas_image(font()).value();
  std::uint64_t ink = 0, drawn = 0;
  // Counts the cells of both glyphs at sizes 1 to 4 on their own, to compare with the atlas below.
  for (std::uint32_t size = 1; size <= 4; ++size) {
    for (const char32_t character : {U'-', U'i'}) {
      drawn += bitmap_cells(font().render_glyph(character, size).value().value()).size();
    }
  }
  const Bytes rgba = atlas.rgba();
  // Starts at byte 3 and steps by four, so it looks at the alpha of each pixel.
  for (std::size_t i = 3; i < rgba.size(); i += 4) ink += rgba[i] != 0;
  // At size 4 the dash alone is 4 * 201 = 804 pixels wide.
  EXPECT_GT(atlas.width, 800u);
  // Equal counts mean that no glyph is cut off at an edge or drawn over another.
  EXPECT_EQ(ink, drawn);
  EXPECT_GT(SizeReports().text(app.text.document).atlas_png_bytes, 0u);
}

TEST_F(TextPictures, APartUpToALineHasOnlyTheStrokesAboveIt) {
  load_font(
      "part p 4 4 {\n  dot 0 0\n  dot 2 0\n  dot 4 0\n}\nglyph I 5 {\n  dot 0 0\n  dot 2 0\n}\n");
  EXPECT_THAT(reply("capture.canvas --group p"), HasSubstr(": advance 4 px, 3 px of ink;"));
  // The first four lines are the metrics, the header of p and two of its dots.
  EXPECT_THAT(reply("capture.canvas --group p --upto 4"), HasSubstr(", 2 px of ink;"));
  EXPECT_THAT(reply("capture.canvas --glyph I --upto 8"), HasSubstr(", 1 px of ink;"));
  // With the metrics line alone, p is not defined yet.
  EXPECT_THAT(refusal("capture.canvas --group p --upto 1"), EndsWith("no part named \"p\""));
}

TEST_F(TextPictures, NoPictureIsLargerThanTheLimit) {
  load_font("glyph X 256 {\n  line 0 0 256 256\n}\nglyph H 6 {\n  line 0 0 0 4\n}\n");
  const std::string too_large = ": at most 268435456 pixels";
  // Glyph X is about 4096 pixels a side at size 16, and a zoom of 64 multiplies that to some
  // 262144 a side.
  EXPECT_THAT(refusal("capture.canvas --glyph X --size 16 --zoom 64"), EndsWith(too_large));
  // This is a limit on the glyph itself: about 8200 pixels a side would still fit the limit on
  // pictures.
  EXPECT_THAT(refusal("capture.canvas --glyph X --size 32"),
              EndsWith("glyph X is too large to draw at size 32"));
  EXPECT_THAT(refusal("font.glyph X --size 32"),
              EndsWith("glyph X is too large to draw at size 32"));
  EXPECT_THAT(reply("font.glyph H --size 2"), HasSubstr("Size 2 (pen "));

  // Before its zoom and after it.
  EXPECT_THAT(refusal(fmt::format("capture.canvas --size 32 --text {}", std::string(30000, 'H'))),
              EndsWith(too_large));
  // Each H advances 6 * 32 = 192 pixels and a line is 320 high. 200 of them make about 12 million
  // pixels, well within the limit, but a zoom of 16 makes that 256 times as many. The 30000 above
  // exceed it before any zoom.
  EXPECT_THAT(
      refusal(fmt::format("capture.canvas --size 32 --zoom 16 --text {}", std::string(200, 'H'))),
      EndsWith(too_large));
  EXPECT_THAT(reply("capture.canvas --text HH"), StartsWith("\"HH\" set at size 1"));
}

// The metric lines of a small grid lie closer than their labels are tall.
TEST(MetricLabels, CrowdedLabelsSpreadRoundTheirLinesAndTheOthersStay) {
  // Labels are 14 tall. Those that would overlap are set 14 apart round the mean of their lines:
  // 10 and 18 have the mean 14 and go to 7 and 21. Spreading 20, 26 and 30 pushes into the label
  // at 0, so all four share the mean 19 and run from -2 to 40. Centres may be negative.
  const struct {
    std::vector<float> lines;
    std::vector<float> centres;
  } cases[] = {
      {{10, 40, 80}, {10, 40, 80}},        {{10, 18}, {7, 21}},
      {{0, 5, 100}, {-4.5f, 9.5f, 100}},   {{0, 0, 0}, {-14, 0, 14}},
      {{0, 20, 26, 30}, {-2, 12, 26, 40}}, {{}, {}},
  };
  for (const auto& [lines, centres] : cases) {
    EXPECT_THAT(spread_labels(lines, 14), testing::Pointwise(testing::FloatEq(), centres));
  }
}

}  // namespace
}  // namespace quorvane
