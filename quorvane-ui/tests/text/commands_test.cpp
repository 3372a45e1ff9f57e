// The font commands' replies: a glyph's lines and its pixels as rows of text.
#include "tests/editor_test.h"

namespace quorvane {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;
using FontCommands = EditorTest;

TEST_F(FontCommands, AGlyphIsItsLinesThenItsRowsOfPixels) {
  load(WorkspaceKind::Text,
       "metrics line 4 baseline 3 cap 2 x 1 ascender 3 descender 1\n"
       "glyph I 2 {\n  line 0 0 0 2\n}\nglyph J = I\nglyph K = J\n");
  // A hash is ink, a dot is empty, the bar closes the advance and the plus marks the row on the
  // baseline. The stroke from 0 to 2 covers both ends, giving three rows of ink, and the descender
  // adds an empty one.
  EXPECT_EQ(reply("font.glyph I"),
            "   2  glyph I 2 {\n   3    line 0 0 0 2\n   4  }\n"
            "Size 1 (pen 1): advance 2 px.\n #.|\n #.|\n+#.|\n ..|");
  EXPECT_EQ(app.text.document.selection(), 1u);
  EXPECT_EQ(reply("font.glyph U+0049"), reply("font.glyph I"));

  // K points at J, which points at I. The listing shows K's own line, while the note names the
  // glyph at the end of the chain.
  EXPECT_EQ(reply("font.glyph K"),
            "   6  glyph K = J\nAn alias: draws as I.\n"
            "Size 1 (pen 1): advance 2 px.\n #.|\n #.|\n+#.|\n ..|");
  EXPECT_EQ(app.text.document.selection(), 5u);

  // Sizes are brought into 1 to 32, and 2.5 is drawn at 2.
  for (const auto& [size, drawn] : {std::pair{"0", 1}, {"2.5", 2}, {"40", 32}}) {
    EXPECT_THAT(reply(fmt::format("font.glyph I --size {}", size)),
                testing::HasSubstr(fmt::format("\nSize {} (pen ", drawn)));
  }

  // A refused command must leave no trace: neither the text nor the selection, which the loop
  // above left on glyph I, may change.
  const std::size_t revision = app.text.document.revision();
  EXPECT_EQ(refusal("font.glyph AB"),
            "font.glyph: \"AB\" is not one character (write U+XXXX for a code point)");
  EXPECT_EQ(refusal("font.glyph A"),
            "font.glyph: the font has no glyph A (U+0041): add one with op.insert, glyph A "
            "ADVANCE { … }");
  EXPECT_EQ(app.text.document.revision(), revision);
  EXPECT_EQ(app.text.document.selection(), 1u);
}

TEST_F(FontCommands, AGlyphThatIsNeverClosedListsItsFirstLine) {
  load(WorkspaceKind::Text,
       "metrics line 4 baseline 3 cap 2 x 1 ascender 3 descender 1\nglyph I 2 {\n  line 0 0 0 2\n");
  // The block has no end to list up to, so only its header is printed, but its stroke is still
  // drawn.
  EXPECT_EQ(reply("font.glyph I"),
            "   2  glyph I 2 {\nSize 1 (pen 1): advance 2 px.\n #.|\n #.|\n+#.|\n ..|");
}

TEST_F(FontCommands, AGlyphWithoutInkFillsItsLineBox) {
  load(WorkspaceKind::Text,
       "metrics line 10 baseline 8 cap 5 x 4 ascender 6 descender 2\nglyph U+0020 3\n");
  std::string rows;
  // A baseline of 8 makes row 7, counted from zero, the last one above it, so that row carries the
  // plus.
  for (int row = 0; row < 10; ++row) rows += (row == 7 ? "+...|" : " ...|") + std::string("\n");
  // The reply ends without a newline.
  rows.pop_back();
  EXPECT_EQ(reply("font.glyph U+0020"),
            "   2  glyph U+0020 3\nSize 1 (pen 1): advance 3 px.\n" + rows);
}

TEST_F(FontCommands, AGlyphOfTheBaseFontHasNoLinesHere) {
  load(WorkspaceKind::Text, "use english\n");
  // A line is selected first so that the cleared selection below is seen to be the command's
  // doing: the glyph has no line in this document to select.
  app.text.document.set_selection(0);
  const std::string shown = reply("font.glyph A");
  EXPECT_THAT(shown, StartsWith("(from the font this one builds on)\nSize 1 (pen "));
  EXPECT_THAT(shown, EndsWith("|"));
  EXPECT_EQ(app.text.document.selection(), std::nullopt);
  EXPECT_EQ(app.text.view.glyph, GlyphRef{U'A'});
}

TEST_F(FontCommands, TheListAndTheSpecimenNameWhatIsMissing) {
  // The font commands answer even while another workspace is open.
  app.workspace = WorkspaceKind::Mesh;
  EXPECT_THAT(reply("font.list"),
              StartsWith("3 glyphs (char:advance): U+0020:3 H:6 i:2\n0 aliases: none\nParts: "
                         "none\nKerning pairs: 0\nMissing ("));
  // The space is not reported, since the font has a glyph for it.
  EXPECT_EQ(reply("font.specimen AAé \"x\\"),
            "The specimen sets \"AAé \"x\\\". The font has no "
            "glyph for \"AAé\\\"x\\\\\".");
  EXPECT_EQ(app.text.view.specimen, "AAé \"x\\");
  // A line break in the text is shown as a space.
  EXPECT_EQ(reply("font.specimen Hi\nH"), "The specimen sets \"Hi H\".");
}

}  // namespace
}  // namespace quorvane
