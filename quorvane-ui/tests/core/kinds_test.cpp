/*
 * Tests what is particular to each workspace kind: how its lines are classified, its starter text,
 * creature indentation and bone order, and how fonts build on other fonts. Most tests go through
 * EditorTest, loading text or sending a command, then reading the reply or the document; the
 * creature helpers are called directly. The classes function turns a whole document into a short
 * string, so that one comparison covers all its lines. Font files sit in the test host, which also
 * counts reads.
 */
#include <txops/binary.h>

#include <algorithm>

#include <optext/lines.h>

#include "tests/editor_test.h"
#include "workspaces/text/checked_chars.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using enum WorkspaceKind;

using Kinds = EditorTest;

// One letter a line: blank, comment, error, setup, op, or a capital for a line that is off.
std::string classes(const WorkspaceDocument& document) {
  std::string letters;
  for (std::size_t i = 0; i < document.line_count(); ++i) {
    const LineInfo info = document.line_info(i);
    // Setup wins over the line's kind. The cast uses the kind as an index, so its values must keep
    // the order blank, comment, error, op.
    letters +=
        info.setup ? "sS"[info.off] : (info.off ? "BCEO" : "bceo")[static_cast<int>(info.kind)];
    // Added after the line's own letter, so "o}" stands for one line, not two.
    if (info.closes_group) letters += '}';
  }
  return letters;
}

TEST_F(Kinds, StartersAreSoundAndClassified) {
  // The creature string ends in seven o's and a brace: the chain line, five rings and the closing
  // line.
  const std::pair<WorkspaceKind, std::string_view> cases[] = {{Pixels, "ssbcsssssbs"},
                                                              {Mesh, "sbcssbo"},
                                                              {Sound, "ssbcsoooo}bccsooooo}bo"},
                                                              {Text, "sbcssboooooo}oooo}"},
                                                              {Creature, "ssbcooobooooooo}"}};
  for (const auto& [kind, expected] : cases) {
    const WorkspaceDocument& document = app.document(kind);
    EXPECT_EQ(classes(document), expected);
    EXPECT_TRUE(document.problems().empty()) << expected;
    EXPECT_FALSE(document.dirty() || document.can_undo());
    EXPECT_EQ(document.version(), 1u);
  }
}

TEST_F(Kinds, NewListsEachStarterAsItStands) {
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"pixels 20 12", "New 20×12 image.",
       "pxop 1\ncanvas 20 12\n\n# palette: index 0 is what the canvas starts as\n"
       "pal clear #00000000\npal ink #1a1c2c\npal light #f4f4f4\npal accent #8ab4ff\n"
       "pal warm #d8a657\n\ncolor ink\n"},
      {"mesh", "New mesh.",
       "mxop 1\n\n# materials: the first is what shapes are made of until a material line\n"
       "mat clay  #c8c0b4\nmat paint #8ab4ff\n\nbox 1 1 1 chamfer 0.1\n"},
      {"sound", "New sound.",
       "sxop 1\ntempo 120\n\n# An instrument: a sound written at C4; a note plays it "
       "transposed.\ngroup lead {\n  osc square gain 0.2\n  filter lowpass 3000\n"
       "  env 0.01 0.1 0.6 0.1\n}\n\n# A pattern: one row a line, channels split by |. Select a "
       "line in it to\n# write in the tracker: Z S X D C V… are the keys of a piano.\n"
       "pattern a 16 {\n  0  C4 lead\n  4  E4\n  8  G4\n  12 C5\n}\n\nsong a loop 0\n"},
      {"text", "New font.",
       "txop 1\n\n# Heights in pixels at size 1; the pen at sizes 1, 2, 3, 4.\n"
       "metrics line 10 baseline 8 cap 5 x 4 ascender 6 descender 2\npen 1 2 2 3\n\n"
       "glyph U+0020 3\nglyph H 6 {\n  line 0 0 0 4\n  line 4 0 4 4\n  line 0 2 4 2\n}\n"
       "glyph i 2 {\n  line 0 0 0 3\n  dot 0 5\n}\n"},
      {"creature", "New creature.",
       "cxop 1\nmat skin #d8b49a\n\n# the skeleton: Y is up, the front is +Z, a creature's left "
       "is +X\nbone hips from 0 0.9 0 to 0 1.05 0\nbone chest hips to 0 1.4 0\n"
       "bone head chest to 0 1.7 0\n\nchain sides 8 {\n  ring hips 0 0.3 0.2\n"
       "  ring chest 0.5 0.34 0.22\n  ring head 0 0.12\n  ring head 0.5 0.2 0.22\n"
       "  ring head 1.05 0\n}\n"},
  };
  for (const auto& [words, message, text] : cases) {
    // Leaves an unsaved change in the document showing, which is why the command needs --force.
    app.document().insert_lines(0, "# changed");
    std::string listing(message);
    std::size_t number = 0;
    // Cuts off the final newline before splitting, so that no empty line is expected after the
    // last numbered one.
    for (const std::string_view line : optext::split_lines(text.substr(0, text.size() - 1))) {
      listing += fmt::format("\n{:>4}  {}", ++number, line);
    }
    EXPECT_EQ(reply(fmt::format("doc.new {} --force", words)), listing);
    EXPECT_EQ(source(), text);
    EXPECT_TRUE(app.document().problems().empty()) << words;
    EXPECT_FALSE(app.document().dirty() || app.document().can_undo() || app.document().path());
  }
}

TEST_F(Kinds, ClassifyTheLessUsualLines) {
  load(Pixels, "~ group g 2 2 {\n}\n~ wrong\n~ clear");
  // Turning off the group's first line does not turn off its brace, and an unknown word stays an
  // error even behind "~".
  EXPECT_EQ(classes(app.document()), "Ss}eO");
  load(Text, "use english\nglyph É 6 {\nuse E\n}");
  // The same word is setup at the top of a font but an op inside a glyph.
  EXPECT_EQ(classes(app.document()), "sooo}");
  load(Creature, "\uFEFF~ mat a #fff # note\r\n \u00A0\nwrong\n} # end\n~");
  // A byte order mark, a carriage return and a no-break space do not disturb the reading. Unlike
  // in an image, the unknown word here counts as an op, and so does a lone "~", as one that is
  // off.
  EXPECT_EQ(classes(app.document()), "Sboo}O");
}

TEST_F(Kinds, ANewMeshLineSeesTheParameters) {
  load(Mesh, "param side 2\n");
  // The appended line uses $side, which is defined only in the document, so it must be checked
  // together with the lines before it.
  EXPECT_EQ(reply("op.append box $side 1 1"), "   2  box $side 1 1\nNo problems.");
}

TEST_F(Kinds, LoadingAnImagePicksItsFirstVisibleColour) {
  load(Pixels, "pal glass #ff000000\npal mist #ffffff01\npal ink #000");
  // The last two digits are the alpha: glass has 00 and is passed over, mist has 01 and is enough.
  // With no visible colour in the second load, the earlier choice stays.
  EXPECT_EQ(app.pixels.tools.colour.text(), "mist");
  load(Pixels, "pal glass #ff000000");
  EXPECT_EQ(app.pixels.tools.colour.text(), "mist");
}

TEST(CreatureLines, ReindentAndTurnOffKeepTheWording) {
  // "{x" does not open a group, so the next brace closes the chain and the last one has nothing to
  // close.
  CreatureLines text = CreatureLines::parse("chain  { # a\n    # kept\nring  a #1 {x \n   }\n}\n");
  text.reindent();
  EXPECT_TRUE(text.set_off(2, true));
  // A comment and a closing brace cannot be turned off; the calls return false and leave the text
  // alone.
  EXPECT_FALSE(text.set_off(1, true) || text.set_off(3, true));
  // Reindenting keeps the comment's own indent and the double spaces inside lines, but drops
  // trailing space. The off mark goes after the indent.
  EXPECT_EQ(text.text(), "chain  { # a\n    # kept\n  ~ ring  a #1 {x\n}\n}\n");
  text.set_off(2, false);
  EXPECT_EQ(text.lines[2].text, "  ring  a #1 {x");
}

TEST(CreatureLines, IndentationStopsAt64Levels) {
  CreatureLines text{std::vector<CreatureLine>(1000, {"{"})};
  text.reindent();
  // The last line is 999 groups deep but gets 64 levels of two spaces.
  EXPECT_EQ(text.lines.back().text, std::string(128, ' ') + "{");
}

TEST(CreatureBones, AreWalkedDepthFirst) {
  // Each entry gives its parent's index, and an empty one is a root. Bones 0 and 4 are roots, 1
  // and 2 hang from 0, 3 from 1 and 5 from 2.
  const std::vector<cxops::Bone> tree = {{}, {0}, {0}, {1}, {}, {2}};
  EXPECT_THAT(creature_descendants(tree, std::nullopt), ElementsAre(0, 1, 3, 2, 5, 4));
  // Starting from a bone leaves that bone out of its own descendants.
  EXPECT_THAT(creature_descendants(tree, 0), ElementsAre(1, 3, 2, 5));
  // Two bones that are each other's parent must not loop forever: each is listed once, including
  // the starting one.
  EXPECT_THAT(creature_descendants({{1}, {0}}, 0), ElementsAre(1, 0));

  // One unbranched chain of the greatest allowed length checks that depth alone loses no bones.
  std::vector<cxops::Bone> chain(cxops::max_bones);
  for (std::size_t i = 1; i < chain.size(); ++i) chain[i].parent = i - 1;
  EXPECT_EQ(creature_descendants(chain, std::nullopt).size(), chain.size());
}

class Fonts : public EditorTest {
 protected:
  // Brings its own metrics, so the font needs no "use" line to be complete.
  static std::string root_with(std::string_view glyph) {
    return fmt::format("metrics line 9 baseline 7 cap 5 x 4 ascender 6 descender 2\n{}\n", glyph);
  }
  const txops::Font& font() const { return app.text.document.result().font.value(); }
};

TEST_F(Fonts, AnOpenBlockIsNoProblem) {
  load(Text, root_with("glyph I 2 {\nline 0 0 0 4\nat 2 {\ndot 0 0"));
  EXPECT_EQ(reply("doc.check"), "No problems.");
  // Runs the metrics, the glyph line and its first stroke, but stops before the "at" block on line
  // index 3.
  app.document().set_program_pointer(3);
  EXPECT_TRUE(app.text.document.shown_result().font->drawn(U'I')->at.empty());
}

TEST_F(Fonts, WrongLinesAndMissingMetricsStillDraw) {
  load(Text, "use nowhere\nglyph I 2 {\nline 0 0\nplace nothing 0 0\ndot 0 0\n}\n}\n");
  EXPECT_THAT(reply("doc.check"), HasSubstr("line 1: no font named \"nowhere\" to build on"));
  // With no metrics in the text and no font to build on, a default line height of 10 still
  // applies.
  EXPECT_EQ(font().metrics.line, 10);
  // The two wrong lines inside the glyph are skipped, and the dot after them still counts.
  EXPECT_EQ(font().drawn(U'I')->items.size(), 1u);
  for (const std::string format : {"txob", "ttf", "sdfatlas"}) {
    EXPECT_THAT(refusal(fmt::format("export.{0} /font.{0}", format)),
                HasSubstr("fix the problems first (line 1: "));
  }
  EXPECT_THAT(host.files, testing::IsEmpty());
}

TEST_F(Fonts, BuildOnAChainOfFilesBesideThem) {
  const auto binary = [](const std::string& text) {
    return std::string(as_text(txops::binary::encode(txops::Document::parse(text)).value()));
  };
  host.put_file("/a/top.txop", "use mid\n");
  host.put_file("/a/mid.txop", "use english\nglyph M 3\n");
  // Text and binary forms of mid differ in the width of M, so the 3 below shows that the text form
  // is used.
  host.put_file("/a/mid.txob", binary(root_with("glyph M 4")));
  host.put_file("/a/english.txob", binary(root_with("glyph R 5")));
  reply("doc.open /a/top.txop");
  EXPECT_EQ(font().advance(U'M'), 3u);
  // M and R only: the english file beside the document takes the place of the built-in font of
  // that name.
  EXPECT_EQ(font().glyphs.size(), 2u);

  const auto reads = host.reads;
  reply("op.append glyph T 1");
  // An edit that leaves the "use" line alone must not read the files again.
  EXPECT_EQ(host.reads, reads);

  reply("doc.save /b/top.txop");
  // Fonts are looked up beside the document's current path, so saving into /b loses sight of mid.
  EXPECT_THAT(reply("doc.check"), HasSubstr("no font named \"mid\""));
  EXPECT_THAT(reply("op.replace 1 use english"), HasSubstr("No problems."));
  // With no english file in /b, the name now means the built-in font, which lacks none of the
  // expected characters.
  EXPECT_TRUE(missing_chars(font()).empty());
}

TEST_F(Fonts, ALoopOfFilesEnds) {
  host.put_file("one.txop", "use two\n");
  host.put_file("two.txop", "use one\n");
  // The two files use each other, so the depth limit is what ends the reading.
  EXPECT_THAT(reply("doc.open one.txop"), HasSubstr("more than 8 deep (a loop?)"));
}

}  // namespace
}  // namespace quorvane
