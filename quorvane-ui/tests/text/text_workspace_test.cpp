// The rules behind the text workspace's panels, reached with no window.
#include <txops/compile.h>

#include <string>

#include "documents/starters.h"
#include "tests/editor_test.h"
#include "workspaces/text/add_items.h"
#include "workspaces/text/font_lines.h"
#include "workspaces/text/font_specimen.h"
#include "workspaces/text/glyph_drawing.h"
#include "workspaces/text/glyph_facts.h"
#include "workspaces/text/glyph_shown.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;

const std::string metrics = "metrics line 10 baseline 8 cap 5 x 4 ascender 6 descender 2\n";

class TextRules : public EditorTest {
 protected:
  TextDocument& document() { return app.text.document; }
  void open(std::string_view text) { load(WorkspaceKind::Text, text); }
  bool has_problems() { return !document().problems().empty(); }
};

TEST_F(TextRules, PenAndMetricsGoBelowTxopInEitherOrderEachAsOneUndoStep) {
  // Both orders must give the same text, which is why the expected source does not depend on
  // pen_first.
  for (const bool pen_first : {true, false}) {
    SCOPED_TRACE(pen_first);
    open("txop 1\n");
    // The position is looked up when the step runs, not beforehand, because the line added first
    // shifts where the second belongs.
    const auto add_pen = [&] {
      insert_font_line(document(), pen_position(document().lines()), starting_pen);
    };
    const auto add_metrics = [&] {
      insert_font_line(document(), metrics_position(document().lines()), starting_metrics);
    };
    pen_first ? add_pen() : add_metrics();
    pen_first ? add_metrics() : add_pen();
    EXPECT_FALSE(has_problems()) << source();
    EXPECT_EQ(document().selection(), pen_first ? 1u : 2u);
    EXPECT_EQ(source(), "txop 1\n" + metrics + "pen 1 2 2 3\n")
        << "the pen follows the metrics line wherever it stands";
    // Two undos for two insertions: the first must not already take both lines away.
    ASSERT_TRUE(document().undo());
    ASSERT_TRUE(document().undo());
    EXPECT_EQ(source(), "txop 1\n");
  }
}

TEST_F(TextRules, TheFontLinesAreFoundAsTheInspectorNeedsThem) {
  open(
      "~use english\nglyph A 5 {\n  metrics line 9 baseline 7 cap 5 x 4 ascender 6 descender 2\n}\n"
      "~pen 1 2\npen 1 1\n");
  const FontLines found = font_lines(document().lines());
  EXPECT_EQ(found.base, "english") << "a turned-off use still names the base";
  EXPECT_EQ(found.metrics, std::nullopt) << "a metrics line in a block does not count";
  EXPECT_EQ(found.pen, 5u) << "a turned-off pen line is not found";
}

TEST(TextAddItems, TheStrokeTemplatesFollowTheCap) {
  const auto texts = [](const std::optional<txops::Metrics>& given) {
    std::vector<std::string> found;
    for (const StrokeTemplate& stroke : stroke_templates(given)) found.push_back(stroke.text);
    return found;
  };
  // Lines and polys cover both their end cells, so a height of 5 runs from 0 to 4, while ellipses
  // and arcs are given the full size. The dot sits at half the cap, rounded down: 5 gives 2.
  EXPECT_THAT(texts(txops::Metrics{.cap = 5}),
              ElementsAre("line 0 0 0 4", "poly 0 4 0 0 4 0", "ellipse 0 0 5 5",
                          "arc 0 0 5 5 tl tr", "dot 0 2"));
  const std::vector<std::string> no_font = texts(std::nullopt);
  EXPECT_THAT(no_font, ElementsAre("line 0 0 0 1", "poly 0 1 0 0 1 0", "ellipse 0 0 2 2",
                                   "arc 0 0 2 2 tl tr", "dot 0 1"));
  // Without metrics the templates are those for a cap of 2, so the menu has something to offer
  // before the font compiles.
  EXPECT_EQ(texts(txops::Metrics{.cap = 2}), no_font);
  EXPECT_THAT(texts(txops::Metrics{.cap = 3}), ::testing::Contains("dot 0 1"));
}

TEST(TextGlyphDrawing, DesignCellsRoundDownwardOnBothSidesOfThePen) {
  struct Case {
    GlyphCell pixel;
    std::int32_t unit;
    DesignCell cell;
  };
  // Pixels count downward and design cells upward, with the baseline between pixel rows -1 and 0.
  // At 3 pixels a cell, pixel -4 lies in column -2, and row -4 becomes cell row 1. Division that
  // rounds toward zero would merge the cells on either side of the pen.
  for (const Case& one :
       {Case{{0, -1}, 1, {0, 0}}, Case{{0, 0}, 1, {0, -1}}, Case{{-1, -1}, 3, {-1, 0}},
        Case{{-3, -3}, 3, {-1, 0}}, Case{{-4, -4}, 3, {-2, 1}}, Case{{5, 2}, 3, {1, -1}},
        Case{{8, -9}, 3, {2, 2}}}) {
    EXPECT_EQ(design_cell(one.pixel, one.unit), one.cell) << one.pixel.x << ' ' << one.pixel.y;
  }
}

TEST(TextGlyphDrawing, ADragTracesALineOrADot) {
  // One cell for each step along the longer axis, both ends included, so that a drag leaves no
  // gaps.
  EXPECT_THAT(traced_cells({0, 0}, {3, 1}),
              ElementsAre(DesignCell{0, 0}, DesignCell{1, 0}, DesignCell{2, 1}, DesignCell{3, 1}));
  EXPECT_THAT(traced_cells({2, 2}, {2, -1}), ::testing::SizeIs(4));
  // A drag that ends in the cell where it began is a dot, not a line of no length.
  EXPECT_EQ(traced_stroke({1, 2}, {1, 2}), "dot 1 2");
  EXPECT_EQ(traced_stroke({-1, 0}, {3, 4}), "line -1 0 3 4");
}

TEST_F(TextRules, TheGlyphViewDrawsWhatRunsBeforeThePointer) {
  open(starter_text(WorkspaceKind::Text));
  // The pointer limits what has run, so only the first stroke of H may show.
  document().set_program_pointer(9);  // Inside H, after its first line.
  const GlyphShown shown{U'H', 7};
  const std::optional<GlyphPicture> picture = view_picture(document(), shown, 1);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->strokes.size(), 1u);
  EXPECT_EQ(picture->cells.size(), 5u) << "one column of five";

  // The specimen is laid out from the result at the pointer, not from the finished font.
  const std::optional<txops::Font>& font = document().shown_result().font;
  ASSERT_TRUE(font);
  const Result<Specimen> specimen = specimen_layout(*font, "Hi", specimen_sizes);
  ASSERT_TRUE(specimen);
  EXPECT_TRUE(specimen->lines[0].letters[0].drawn);
  // The letter keeps its place in the line and is only marked as not drawn.
  EXPECT_FALSE(specimen->lines[0].letters[1].drawn) << "i comes after the pointer";
}

TEST_F(TextRules, MovingTheSelectionWithinAGlyphDrawsNothingAgain) {
  open(starter_text(WorkspaceKind::Text));
  // The key is what decides whether the glyph view has to be drawn again. Here it is taken the way
  // the view does it: the selection picks the glyph shown, and the key is made from that.
  const auto key_at = [&](std::size_t line) {
    document().set_selection(line);
    return view_picture_key(document(), glyph_shown(app.text).value(), 1);
  };
  const ViewPictureKey first = key_at(8);
  EXPECT_EQ(key_at(10), first);
  EXPECT_NE(key_at(13), first) << "another glyph";
  // The same line as the first key is asked for again, so only the pointer can make the
  // difference.
  document().set_program_pointer(9);
  EXPECT_NE(key_at(8), first) << "the pointer moved";
}

TEST_F(TextRules, TheSpecimenKeepsWithinItsWidthAndTheTextStaysWhole) {
  open(metrics + "glyph A 256 {\n  line 0 0 255 0\n}\n");
  // A thousand letters of 256 each are far wider than the image may be.
  app.text.view.specimen = std::string(1000, 'A');
  const std::optional<txops::Font>& font = document().result().font;
  ASSERT_TRUE(font);
  const Result<Specimen> specimen =
      specimen_layout(*font, app.text.view.specimen, specimen_sizes, specimen_max_width);
  ASSERT_TRUE(specimen) << specimen.error();
  EXPECT_LE(specimen->image.width, specimen_max_width);
  // The image may fall short of the limit only by less than one letter at size 4 and the two
  // margins, so the layout cannot pass by stopping early.
  EXPECT_GT(specimen->image.width, specimen_max_width - 4 * 256 - 2 * specimen_margin);
  // Only the picture is cut: the text the user typed keeps all its letters.
  EXPECT_EQ(app.text.view.specimen.size(), 1000u);
}

TEST_F(TextRules, AGlyphKnowsWhatItUsesAndWhatUsesIt) {
  open(metrics +
       "glyph A 5 {\n  line 0 0 0 4\n}\nglyph B 5 {\n  use A\n}\nglyph C = A\n"
       "glyph D 5 {\n  use A 1 0\n  use B\n}\nkern A B -1\nkern C A -1\n");
  const std::optional<txops::Font>& font = document().result().font;
  ASSERT_TRUE(font) << source();
  // An alias counts as a user just as a use line does, so C is listed along with B and D.
  EXPECT_THAT(glyph_users(*font, U'A'), ElementsAre(U'B', U'C', U'D'));
  EXPECT_THAT(glyph_uses(*font, U'D'), ElementsAre(U'A', U'B'));
  // A is on the left of one pair and on the right of the other, and both are counted.
  EXPECT_EQ(kerning_pair_count(*font, U'A'), 2u);
  // The field name picks the third value of the pen; with 1, 2, 2 it may be raised as far as 3.
  EXPECT_EQ(field_range(txops::op::Pen{{1, 2, 2}}, "size 3").max, 3);
  EXPECT_EQ(field_range(txops::op::Metrics{}, "line").min, 1);
  // An advance may be zero, while the line height above must be at least 1.
  EXPECT_EQ(field_range(txops::op::Glyph{}, "advance").min, 0);
}

}  // namespace
}  // namespace quorvane
