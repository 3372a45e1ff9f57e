/*
 * Checks the text format one line at a time, then as whole documents. parse_line turns a typed
 * line into either an op or a problem message, op_text writes an op back in its canonical
 * spelling, and fields exposes the numbers of an op for editing. The document tests build on
 * these: they replace an op in place, and follow how turned-off lines and blocks decide which
 * lines are active, reported and written out.
 */
#include <gmock/gmock.h>
#include <txops/document.h>

namespace txops {
namespace {

using ::testing::ElementsAre;
using Cases = std::vector<std::pair<std::string, std::string>>;

// Canonical text drops what carries no meaning, such as plus signs, leading zeros and a zero shift
// after use, and puts metrics, quarters and flips in a fixed order. A zero that does carry meaning
// stays: at 2 0 sets an advance of 0, while at 2 sets none. A character that can't stand as itself
// is written as a code point, as U+0023 is, since a bare # starts a comment.
TEST(Op, CanonicalTextParsesBackToTheSameOp) {
  const Cases cases = {
      {"txop +1", "txop 1"},
      {"metrics x 4 cap 5 line 10 baseline 8 descender 2 ascender 6",
       "metrics line 10 baseline 8 cap 5 x 4 ascender 6 descender 2"},
      {"pen 1  2 2 3", "pen 1 2 2 3"},
      {"use english", "use english"},
      {"use U+0041 0 0", "use A"},
      {"use É", "use É"},
      {"use A 0 -1", "use A 0 -1"},
      {"part acute 2 02 {", "part acute 2 2 {"},
      {"glyph U+00e9 6 {", "glyph é 6 {"},
      {"glyph U++23 5", "glyph U+0023 5"},
      {"glyph U+AD = -", "glyph U+00AD = -"},
      {"glyph = = {", "glyph = = {"},
      {"glyph U+1F600 0", "glyph 😀 0"},
      {"at 2 {", "at 2 {"},
      {"at 2 0 {", "at 2 0 {"},
      {"}", "}"},
      {"line +1 -0 007 256", "line 1 0 7 256"},
      {"poly 0 0 4 0 close", "poly 0 0 4 0 close"},
      {"ellipse 0 -1 7 7", "ellipse 0 -1 7 7"},
      {"arc 0 0 5 3 br tr", "arc 0 0 5 3 tr br"},
      {"dot 1 1 2 2", "dot 1 1 2 2"},
      {"place acute 1 6 flipy flipx", "place acute 1 6 flipx flipy"},
      {"kern TVY ., -1", "kern TVY ., -1"},
      {"kern U+ U+00 2", "kern U+ U+0000 2"},
      {"thickness 32", "thickness 32"},
  };
  for (const auto& [typed, canonical] : cases) {
    const DocLine line = parse_line(typed);
    ASSERT_TRUE(line.op()) << typed;
    EXPECT_EQ(op_text(*line.op()), canonical);
    // Comparing the parsed contents shows that the canonical spelling lost nothing, which matching
    // text alone would not.
    EXPECT_TRUE(parse_line(canonical).content == line.content) << typed;
  }
}

TEST(Op, TheFirstBrokenRuleGivesTheMessage) {
  const Cases cases = {
      {"~", "empty line"},
      {"Line 0 0 1 1", "unknown op \"Line\""},
      {"txop 2", "this reads txop 1, not 2"},
      {"txop -1", "\"-1\" is not a version"},
      {"metrics line 1", "expected `metrics line L baseline B cap C x X ascender A descender D`"},
      {"metrics line 10 line 8 cap 5 x 4 ascender 6 descender 2", "line is given twice"},
      {"metrics line 0 baseline 8 cap -1 x 4 ascender 6 descender 2", "cap can't be negative"},
      {"metrics line 0 baseline 8 cap 5 x 4 ascender 6 descender 2", "line must be at least 1"},
      {"metrics height 9 baseline 8 cap 5 x 4 ascender 6 descender 2",
       "\"height\" is not a metric (line, baseline, cap, x, ascender, descender)"},
      {"pen", "expected `pen W1 W2 …` (the pen at sizes 1, 2 …)"},
      {"pen 2 0", "a pen must be at least 1"},
      {"pen 2", "the pen at size 1 is 1: size 1 is drawn exactly as written"},
      {"pen 1 3", "the pen at size 2 can be at most 2 (one unit)"},
      {"use 1a", "\"1a\" is not a font name"},
      {"use U+", "\"U+\" is not one character (write U+XXXX for a code point)"},
      {"use A 1", "expected `use FONT` or `use CHAR [DX DY]`"},
      {"part acute 2 2 x", "expected `part NAME W H {`"},
      {"part 9a 0 2 {", "\"9a\" is not a name"},
      {"part a 1 0 {", "a height must be at least 1"},
      {"glyph # 5",
       "expected `glyph CHAR ADVANCE {`, `glyph CHAR ADVANCE` or `glyph CHAR = OTHER`"},
      {"glyph AB 5", "\"AB\" is not one character (write U+XXXX for a code point)"},
      {"glyph U+D800 3", "\"U+D800\" is not a character"},
      {"glyph U+100000041 3", "\"U+100000041\" is not a character"},
      {"glyph A -1", "an advance can't be negative"},
      {"at 0 {", "a size must be at least 1"},
      {"at 2 3", "expected `at SIZE [ADVANCE] {`"},
      {"} x", "expected `}`"},
      {"line 0 0 1 1 #note", "expected `line X0 Y0 X1 Y1`"},
      {"line 0 0 x 257", "\"x\" is not a whole number"},
      {"line 0 0 -2147483648 x", "-2147483648 is out of range (±256)"},
      {"poly 0 0 close 4", "\"close\" is not a whole number"},
      {"poly close", "expected `poly X0 Y0 X1 Y1 … [close]`"},
      {"poly 0 0", "expected `poly X0 Y0 X1 Y1 … [close]` with two points or more"},
      {"ellipse 0 0 0 0", "a width must be at least 1"},
      {"arc 0 0 5 3", "expected `arc X Y W H tl|tr|bl|br …`"},
      {"arc 0 0 5 3 tr tr", "tr is given twice"},
      {"arc 0 0 5 3 top", "\"top\" is not a quarter (tl, tr, bl, br)"},
      {"dot 1", "expected `dot X Y [X Y …]`"},
      {"place acute 1", "expected `place PART X Y [flipx] [flipy]`"},
      {"place acute x 6 flipx flipx", "\"flipx\" is not flipx or flipy (each at most once)"},
      {"kern U+ZZ B 2", "\"U+ZZ\" is not a character"},
      {"thickness 0", "a thickness must be at least 1"},
      {"thickness 33", "thickness is 1 to 32 pixels"},
  };
  for (const auto& [typed, message] : cases) {
    const DocLine line = parse_line(typed);
    ASSERT_TRUE(line.problem()) << typed;
    EXPECT_EQ(*line.problem(), message);
  }
}

// Each field points into the op it came from, so writing through value changes that op, and the op
// has to outlive its fields. Labels follow the op's shape: an at line has an advance field only if
// one was written, and an alias has no numbers at all.
TEST(Op, FieldsAreLabelledAndWriteThrough) {
  const Cases cases = {
      {"pen 1 2", "size 1=1,size 2=2"},
      {"at 2 {", "size=2"},
      {"at 2 9 {", "size=2,advance=9"},
      {"dot 1 2 3 4", "x0=1,y0=2,x1=3,y1=4"},
      {"arc 1 2 3 4 tl", "x=1,y=2,w=3,h=4"},
      {"use A 1 2", "dx=1,dy=2"},
      {"glyph A = B", ""},
  };
  for (const auto& [typed, expected] : cases) {
    Op op = *parse_line(typed).op();
    std::vector<std::string> shown;
    for (const Field& field : fields(op)) {
      shown.push_back(optext::format("{}={}", field.label, *field.value));
    }
    EXPECT_EQ(optext::join(shown, ","), expected);
  }

  // Setting an op rewrites only the op's own text, so the turned-off mark and the note stay. The
  // new width of 0 is reported although the line is turned off, since a line that doesn't parse is
  // still a problem.
  Document document = Document::parse("~ part a 2 2 { # note\n");
  Op part = *document.lines[0].op();
  *fields(part)[0].value = 0;
  document.set_op(0, part);
  EXPECT_EQ(document.text(), "~ part a 0 2 { # note\n");
  EXPECT_THAT(document.problems(), ElementsAre(optext::LineError{"a width must be at least 1", 0}));
}

TEST(Document, ATurnedOffOpenerTakesItsWholeBlockOutOfEffect) {
  const Document document = Document::parse(
      "txop 1\n# comment\n~ glyph B 5 {\nat 2 {\n~ }\nline 0 0 x 1\n}\n"
      "glyph A 5 {   # the A\nline 0 0 0 +4\n~ line 0 4 3 4\n~ dot x\n}\n~ glyph C 5\n\n");
  std::vector<std::size_t> indices;
  for (const ActiveLine& active : document.active_lines()) indices.push_back(active.index);
  EXPECT_THAT(indices, ElementsAre(0, 1, 7, 8, 10, 11, 13));
  EXPECT_THAT(document.problems(),
              ElementsAre(optext::LineError{"expected `dot X Y [X Y …]`", 10}));
  // Comments, blank lines and turned-off lines are left out, and the contents of a block are
  // indented by two spaces.
  EXPECT_EQ(document.canonical_text(), "txop 1\nglyph A 5 {\n  line 0 0 0 4\n}\n");
}

}  // namespace
}  // namespace txops
