#include <gmock/gmock.h>
#include <txops/binary.h>

#include <map>

#include "support.h"

namespace txops::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using Texts = std::vector<std::string>;

// Compiles `text` with `bases` as the only fonts that it, or a base in turn, can build on. A name
// that isn't there gives the loader nothing.
Compiled compile_with(const std::string& text, const std::map<std::string, std::string>& bases) {
  return load_with(optext::as_bytes(text),
                   [&](std::string_view name) -> std::optional<optext::Bytes> {
                     const auto base = bases.find(std::string(name));
                     if (base == bases.end()) return std::nullopt;
                     return optext::Bytes(base->second.begin(), base->second.end());
                   });
}

// Glyphs 1 to `count`, each holding `uses` with the glyph before it in place of {0}.
std::string use_chain(int count, std::string_view uses) {
  std::string text;
  // Starts at 1, so glyph 0 has to come from elsewhere, as from `first_of_chain`.
  for (int i = 1; i <= count; ++i) {
    text += "glyph " + nth(i) + " 1 {\n" + optext::format(fmt::runtime(uses), nth(i - 1)) + "}\n";
  }
  return text;
}
const std::string first_of_chain = "glyph " + nth(0) + " 1 {\ndot 0 0\n}\n";

// Parts p0 to p`count`, each holding `places` with the part before it in place of {0}.
std::string place_chain(int count, std::string_view places) {
  std::string text = "part p0 1 1 {\ndot 0 0\n}\n";
  for (int i = 1; i <= count; ++i) {
    text += optext::format("part p{} 1 1 {{\n{}}}\n", i,
                           optext::format(fmt::runtime(places), optext::format("p{}", i - 1)));
  }
  return text;
}

// Faults found while reading a line and those found only once all glyphs are known, such as a
// missing glyph, must come out merged by line. A malformed line is reported even behind `~`. In
// the last case C is shown going through A: its first use, D, meets no loop, and its use of itself
// comes later.
TEST(Compile, ReportsEveryProblemInLineOrder) {
  const std::pair<std::string, Texts> cases[] = {
      {"txop 1\nuse base",
       {"line 2: txop VERSION comes first",
        "line 3: use FONT comes before everything it builds on"}},
      {"metrics line 10 baseline 11 cap 5 x 4 ascender 6 descender 2",
       {"line 2: the baseline is inside the line: at most line"}},
      {"metrics line 10 baseline 8 cap 5 x 4 ascender 6 descender 3",
       {"line 2: cap, x and ascender fit above the baseline, and the descender below it, inside "
        "the line"}},
      {"kern AV Y -1\nglyph A = Z\n~ dot\nglyph V 1",
       {"line 2: the font has no glyph Y", "line 3: the font has no glyph Z",
        "line 4: expected `dot X Y [X Y …]`"}},
      {"glyph A 1\nglyph A 2\nglyph A = A",
       {"line 3: glyph A is defined twice (first on line 2)",
        "line 4: glyph A is defined twice (first on line 3)"}},
      {"glyph A 1 {\nglyph B 1 {\nuse base\nthickness 2\n}\n}",
       {"line 3: this goes at the top level, not inside a block",
        "line 4: use FONT is only at the top level (use CHAR draws a glyph)",
        "line 5: thickness is only for an at block (elsewhere the pen table sets it)",
        "line 7: } with no block open"}},
      {"part a 1 1 {\nplace a 0 0\nuse A\nat 2 {\n}\npart a 1 1 {",
       {"line 3: no part named \"a\" above this line",
        "line 4: use CHAR goes inside a glyph (not a part or an at block)",
        "line 5: at SIZE { … } goes inside a glyph", "line 7: part a is defined twice",
        "line 7: this block is never closed with }"}},
      {"part a 1 1 {\n}\nglyph A 1 {\nat 2 {\n}\nat 2 {\nplace a 0 0\n}\n}\npoly 0 0 1 1 2 2",
       {"line 7: this glyph is already drawn at size 2",
        "line 8: place goes inside a glyph or a part (not an at block)",
        "line 11: a stroke goes inside a glyph or a part"}},
      {"glyph B = A\nglyph A = B\nglyph C 1 {\nuse D\nuse A\nuse C\n}\nglyph D 1",
       {"line 2: glyph B draws itself (B → A → B)", "line 3: glyph A draws itself (A → B → A)",
        "line 4: glyph C draws itself (C → A → B → A)"}},
  };
  for (const auto& [body, errors] : cases) EXPECT_EQ(errors_of(compile_body(body)), errors);
  EXPECT_THAT(errors_of(compile(Document{})),
              ElementsAre("line 1: a font needs a metrics line (or a font to build on)"));
}

// In a box 5 wide a flipped point goes to 4 - x, so (1, 2) becomes (3, 2) and moves to (13, 22).
// An arc's box keeps its size and goes to 5 - 0 - 3 = 2, and its quarter changes sides. Flipping y
// works the same way with the height of 4: the arc's y is 4 - 1 - 2 = 1.
TEST(Compile, PlaceMirrorsInsideThePartsBoxAndThenMoves) {
  const Font font = font_of(
      "part p 5 4 {\npoly 0 0 1 2 close\narc 0 1 3 2 tl\ndot 4 0\n}\n"
      "part x 1 1 {\nplace p 10 20 flipx\n}\npart y 1 1 {\nplace p 0 0 flipy\n}");
  EXPECT_EQ(font.parts.at("x").strokes,
            (std::vector<Stroke>{Line{14, 20, 13, 22}, Line{13, 22, 14, 20},
                                 Arc{quarter::top_right, {12, 21, 3, 2}}, Dot{10, 20}}));
  EXPECT_EQ(font.parts.at("y").strokes,
            (std::vector<Stroke>{Line{0, 3, 1, 1}, Line{1, 1, 0, 3},
                                 Arc{quarter::bottom_left, {0, 1, 3, 2}}, Dot{4, 3}}));
}

TEST(Compile, BuildsOnABaseInEitherForm) {
  const std::string base = metrics_line +
                           "pen 1 1\npart p 1 1 {\ndot 0 0\n}\nglyph A 3\n"
                           "glyph B 4 {\nuse A\n}\nkern A B -1\n";
  const std::string packed(optext::as_text(binary::encode(Document::parse(base)).value()));
  for (const std::string& file : {base, packed}) {
    // The new part p places the base's p one cell to the right, and the new A draws it. B comes
    // from the base unchanged, yet its use of A must find the new A, hence ink at column 1. The
    // base's pen replaces the one set above the use line.
    const Font font = compile_with(
                          "pen 1 2 3\nuse base\npart p 1 1 {\nplace p 1 0\n}\n"
                          "glyph A 2 {\nplace p 0 0\n}",
                          {{"base", file}})
                          .value();
    EXPECT_THAT(font.pen, ElementsAre(1, 1));
    EXPECT_EQ(font.metrics.line, 10);
    EXPECT_EQ(font.kern('A', 'B'), -1);
    EXPECT_EQ(picture(font, 'B', 1), "1,1+4 #");
  }
}

TEST(Compile, ABasesFaultIsReportedOnTheUseLine) {
  const std::map<std::string, std::string> bases = {
      {"loop", "txop 1\nuse loop"}, {"junk", "\xFF"}, {"typo", metrics_line + "\nlin"}};
  const std::pair<std::string, std::string> cases[] = {
      {"none", "no font named \"none\" to build on"},
      {"junk", "in junk: line 0: neither a .txob nor UTF-8 .txop text"},
      {"typo", "in typo: line 3: unknown op \"lin\""},
      {"loop",
       repeated("in loop: line 2: ", 8) + "fonts build on each other more than 8 deep (a loop?)"},
  };
  for (const auto& [name, message] : cases) {
    EXPECT_THAT(errors_of(compile_with("use " + name, bases)), ElementsAre("line 1: " + message));
  }
}

TEST(Limits, PlacedStrokes) {
  // Nineteen doublings copy 2^20 - 2 strokes.
  const std::string almost = place_chain(19, "place {0} 0 0\nplace {0} 0 0\n");
  EXPECT_THAT(errors_of(compile_body(almost + "glyph A 1 {\nplace p1 0 0\nplace p0 0 0\n}")),
              ElementsAre("line 83: the font places more than 1048576 strokes"));
}

TEST(Limits, Reach) {
  const std::string too_far = "a stroke reaches more than 1000 cells from the origin";
  // Part n has its dot at 256 n, so p4 is the first past 1000, at 1024. Only its place line is
  // reported, not the parts that build on it.
  EXPECT_THAT(errors_of(compile_body(place_chain(300, "place {0} 256 256\n"))),
              ElementsAre("line 15: " + too_far));
  // Glyph 4 reaches exactly -1000, which is allowed, and glyph 5 reaches -1250. For uses, the
  // error names the glyph's opening line.
  EXPECT_THAT(errors_of(compile_body(first_of_chain + use_chain(5, "use {0} 0 -250\n"))),
              ElementsAre("line 17: " + too_far));
}

TEST(Limits, UsedItemsAndNesting) {
  // Glyph n of a doubling chain takes in 3 * 2^n - 4 items.
  const Texts doubling =
      errors_of(compile_body(first_of_chain + use_chain(40, "use {0}\nuse {0}\n")));
  // Glyph 14 takes in 49148 items and glyph 15 takes in 98300, so glyphs 15 to 40 are refused,
  // which makes 26.
  ASSERT_EQ(doubling.size(), 26u);
  EXPECT_EQ(doubling.front(), "line 61: glyph " + nth(15) + " uses more than 65536 items");

  const std::string deepest = metrics_line + first_of_chain + use_chain(64, "use {0}\n");
  EXPECT_EQ(picture(compile_with(deepest, {}).value(), nth_character(64), 1), "0,1+1 #");
  // The base is at the limit by itself. Redefining its first glyph to use A puts one more level
  // under the whole chain, so glyph 64 becomes too deep; as it comes from the base, the error
  // falls on the use line.
  EXPECT_THAT(errors_of(compile_with("\nuse base\nglyph A 1\nglyph " + nth(0) + " 1 {\nuse A\n}",
                                     {{"base", deepest}})),
              ElementsAre("line 2: glyph " + nth(64) + " nests uses more than 64 deep"));
}

// 6000 aliases in a row pass the limit of 64 on nested uses, since an alias adds no depth. Once
// the last one points back to the first, all 6001 glyphs are in the loop and each has its own
// error, cut after 64 characters.
TEST(Limits, ALongChainOfAliasesDrawsAndALongLoopIsCutShort) {
  std::string chain;
  for (int i = 0; i < 6000; ++i) chain += "glyph " + nth(i) + " = " + nth(i + 1) + "\n";
  const Font font = font_of(chain + "glyph " + nth(6000) + " 2 {\ndot 0 0\n}");
  EXPECT_EQ(picture(font, nth_character(0), 1), "0,1+2 #");
  EXPECT_EQ(font.at(1).value().glyphs.size(), 6001u);

  const Texts errors = errors_of(compile_body(chain + "glyph " + nth(6000) + " = " + nth(0)));
  ASSERT_EQ(errors.size(), 6001u);
  EXPECT_THAT(errors.front(), EndsWith(nth(62) + " → " + nth(63) + " → …)"));
}

TEST(Limits, KerningPairs) {
  const std::string message = "the font has more than 4194304 kerning pairs";
  const std::string side = repeated("A", 20000);
  // Both sides repeat one letter, so there is only one distinct pair, but the limit applies to the
  // 20000 × 20000 that the line spells out.
  EXPECT_THAT(errors_of(compile_body("glyph A 1\nkern " + side + " " + side + " -1")),
              ElementsAre("line 3: " + message));

  // An alias shares its target's kerning, so A and its 2048 aliases make 2049 × 2049 = 4198401
  // pairs, just over the limit of 2048 × 2048. The font itself compiles; the error comes when it
  // is drawn at a size.
  std::string aliases = "glyph A 1\nkern A A -1\n";
  for (int i = 0; i < 2048; ++i) aliases += "glyph " + nth(i) + " = A\n";
  EXPECT_EQ(font_of(aliases).at(1).error(), message);
}

}  // namespace
}  // namespace txops::testing
