/*
 * Builds documents from lines split at ";" and checks what they export, which palette entries they
 * list, what they answer about a line, and how edits rewrite them. Three of the tests share one
 * document, which holds a running group, a group turned off, a comment and an unknown op. Line
 * indices start at 0, and an index past the end still gets an answer.
 */
#include <pxops/document.h>

#include "support.h"

namespace pxops {
namespace {

Document with_a_group_turned_off() {
  return document_of(
      "pal a #000 # ink;color a;"                    // 0, 1
      "group on 2 2 {;colour 1;end;"                 // 2 to 4
      "~group off 2 2;pal dead #111;color dead;~};"  // 5 to 8
      "# note;~pal b #222;oops;pal c #333;px 1 2");  // 9 to 13
}

TEST(Document, ExportsOnlyWhatRuns) {
  EXPECT_EQ(with_a_group_turned_off().export_text(),
            "pal a #000000\ncolor a\ngroup on 2 2\ncolor 1\n}\npal c #333333\npixel 1 2\n");
}

TEST(Document, ListsOnlyThePalLinesThatRun) {
  EXPECT_THAT(
      with_a_group_turned_off().palette(),
      testing::ElementsAre(PaletteEntry{"a", 0, 0xFF000000}, PaletteEntry{"c", 12, 0xFF333333}));
}

TEST(Document, TheColourInEffectIsTheRenderers) {
  const Document document = with_a_group_turned_off();
  EXPECT_EQ(document.colour_at(1), std::nullopt);
  EXPECT_EQ(document.colour_at(4), ColourRef::indexed(1));
  for (const size_t line : {2, 3, 5, 8, 9, 99}) {
    EXPECT_EQ(document.colour_at(line), ColourRef::named("a")) << line;
  }
  EXPECT_EQ(document_of("group g 1 1;color 1;}").colour_at(3), std::nullopt);
}

TEST(Document, AGroupHoldsItsOwnFirstAndLastLine) {
  const Document document = with_a_group_turned_off();
  EXPECT_EQ(document.group_of(1), std::nullopt);
  EXPECT_EQ(document.group_of(2), 2);
  EXPECT_EQ(document.group_of(4), 2);
  EXPECT_EQ(document.group_of(6), 5);
  EXPECT_EQ(document.group_of(9), std::nullopt);
  EXPECT_EQ(document.group_of(99), std::nullopt);
}

TEST(Document, EditsAreWrittenCanonicallyAtTheirDepth) {
  Document document = document_of("group g 4 4;px  +1 2 # dot;~clear;   end");
  EXPECT_TRUE(document.set_off(1, true));
  EXPECT_FALSE(document.set_off(3, true));
  document.set_op(2, FloodOp{1, 1});
  // The insert comes last because it moves the pixel and the flood to 2 and 3. Lines that no edit
  // touched keep their spelling, so end stays end.
  document.insert(1, ThicknessOp{2});
  document.reindent();
  EXPECT_EQ(document.text(),
            "group g 4 4\n  thickness 2\n  ~ pixel 1 2 # dot\n  ~ flood 1 1\nend\n");
}

}  // namespace
}  // namespace pxops
