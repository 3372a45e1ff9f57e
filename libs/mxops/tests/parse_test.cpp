/*
 * Pins down the language's parser one line at a time: what text it accepts, which op it makes and
 * how it words each refusal. Some tests compare the parsed op by value. The rest go through
 * `expect_outcomes`, which reduces a line to one string, the op written back or its problem, so
 * that accepted and refused lines share one kind of table. Param values are passed in by the tests
 * with expressions, and no test depends on another.
 */
#include <gmock/gmock.h>
#include <mxops/document.h>

#include <set>

#include "every_op.h"

namespace mxops {
namespace {

// Both views must outlive the check, which the string literals in the tables do.
struct Case {
  std::string_view given;
  std::string_view expected;
};

// The canonical text of the line's op, or its problem.
std::string outcome(std::string_view text, const ParamValues& values = {}) {
  const Line line = parse_line(text, values);
  // A line without an op must have a problem, even an empty one, or this would dereference null.
  return line.op() ? line.op()->fmt() : *line.problem();
}

// Puts the given text in the failure message, since the cases of a table share one source line.
void expect_outcomes(std::initializer_list<Case> cases, const ParamValues& values = {}) {
  for (const auto& [given, expected] : cases) EXPECT_EQ(outcome(given, values), expected) << given;
}

TEST(Parse, PutsEachValueInItsField) {
  // Returns the op by value, so it is copied out before the temporary line that holds it ends.
  const auto op = [](std::string_view text) { return *parse_line(text).op(); };
  // The values are nearly all different, so two swapped fields would show, and the options stand
  // in another order than the canonical one. The turn is stored in quarters: -90 degrees is the
  // same as 270, hence 3.
  EXPECT_EQ(op("cylinder 2 3 smooth 40 at 4 5 6 turn -90 cut b uv a axis x arc 10 20 hole 1 "
               "caps top segments 7"),
            Op(Shape{.kind = Cylinder{2, 3, 7, Caps::top, 1, {10, 20}, Axis::x},
                     .uv = UvMap{"a", {{UvPart::cut, "b"}}, 3},
                     .at = {4, 5, 6},
                     .smooth = 40}));
  // The 0 and 1 before the tip are the defaults of options that the text leaves out.
  EXPECT_EQ(op("box 1 2 3 tip 4 5"), Op(Shape{Box{1, 2, 3, 0, 1, {4, 5}}}));
  EXPECT_EQ(op("ring 1 2 3 twist 8 tilt 6 7 offset 4 5"), Op(Ring{1, 2, 3, {4, 5}, {6, 7}, 8}));
  // A single scale number fills all three axes, and a swap needs no keyword in front of it.
  EXPECT_EQ(op("place g 1 2 3 a>b scale 7 rotate 4 5 6"),
            Op(Place{"g", {1, 2, 3}, {4, 5, 6}, {7, 7, 7}, {{"a", "b"}}}));
  EXPECT_EQ(op("uv planar a"), Op(Uv{Projection::planar, Axis::z, {"a"}}));
  // The axis to curve toward depends on the bend's own when it is left out: y for a bend along z
  // here, x for one along y in the table of defaults below.
  EXPECT_EQ(op("bend z 5"), Op(Bend{Axis::z, 5, Axis::y}));
}

TEST(Parse, CanonicalTextIsWrittenBackAsItStands) {
  std::set<std::size_t> kinds;
  // The loop reads a data member of the temporary document directly, which keeps the whole
  // document alive until the loop ends.
  for (const Line& line : Document::parse(every_op).lines) {
    // Stops the test at a refused line, because the lines below dereference the op.
    ASSERT_TRUE(line.op()) << line.text;
    kinds.insert(line.op()->index());
    // A line with params is written back with the worked-out numbers, not the expressions, so its
    // text cannot match.
    if (!uses_params(line)) {
      EXPECT_EQ(line.op()->fmt(), op_text(line));
    }
  }
  // A new op fails here until the sample document has a line for it.
  EXPECT_EQ(kinds.size(), std::variant_size_v<OpVariant>);
}

TEST(Parse, ReadsAliasesAndClampsAndDropsDefaults) {
  // A repeated option replaces the one before (segments 5, then +2, gives 2), while repeated parts
  // such as top a and top d are both kept, in order. Numbers beyond a limit move to it: 20 octaves
  // become 8, 2 cylinder segments become 3. Turns wrap, so 450 is written as 90 and 360 disappears
  // as the default. Short colours double each digit, #0f08 giving #00ff0088. A zero keeps its sign
  // in a position, and the hole of 0.5 fits a radius of -1 because only the radius's size counts.
  expect_outcomes({
      {"cube +1. .5 1e3 segments 0 chamfer -1 turn 360", "box 1 0.5 1000"},
      {"box 1 1 1 segments 5 segments +2 tip 0.3 0 smooth at 0 -0 1",
       "box 1 1 1 segments 2 tip 0.3 at 0 -0 1 smooth"},
      {"box 1 1 1 tip 0 0.3 smooth -5", "box 1 1 1 tip 0 0.3 flat"},
      {"box 1 1 1 at 0 1 0 top a uv b uv c top d", "box 1 1 1 uv c top a top d at 0 1 0"},
      {"cylinder -1 1 segments 2 arc 0 360 axis y hole 0.5", "cylinder -1 1 segments 3 hole 0.5"},
      {"cone 1 1 caps bottom", "cone 1 1"},
      {"torus 1 1 sides 0", "torus 1 1 sides 3"},
      {"mat a #FFF rough 0.8 metal -0 cull back", "mat a #ffffff"},
      {"mat a #0f08 rough 7 metal -1", "mat a #00ff0088 rough 1"},
      {"facing 0 1 0 #000 #fff falloff 0", "facing 0 1 0 #000000 falloff 0.05"},
      {"noise 1 1 octaves 20", "noise 1 1 octaves 8"},
      {"noise 1 1 octaves 0 seed 0", "noise 1 1"},
      {"smooth 999", "smooth"},
      {"smooth 0", "flat"},
      {"subdivide 1", "subdivide"},
      {"scale 2 2 2", "scale 2"},
      {"array 2 0 0 0 scale 1 rotate 0 0 0", "array 2"},
      {"bend y 90 toward x", "bend y 90"},
      {"uv box turn 450 axis x top a", "uv box top a axis x turn 90"},
      {"lathe segments 12", "lathe segments 12 {"},
      {"group a", "group a {"},
      {"end", "}"},
  });
}

TEST(Parse, NamesTheFirstFaultOfAnArgument) {
  // Arguments are judged from left to right and the first fault is the one named: in "box 1+2 b 1"
  // the b is never reached. Keywords and axes are case-sensitive. The seed 4294967296 is 2^32, one
  // more than 32 bits hold. A brace counts as an argument too many after an op that opens no
  // group, and a param with MIN but no MAX is missing an argument.
  expect_outcomes({
      {"~ # note", "empty line"},
      {"Box 1 1 1", "unknown op \"Box\""},
      {"cube 1 1", "cube: missing arguments (see the format reference)"},
      {"scale 1 2", "scale: missing arguments (see the format reference)"},
      {"param a 1 0", "param: missing arguments (see the format reference)"},
      {"tint", "tint: missing arguments (see the format reference)"},
      {"box 1+2 b 1", "box: \"1+2\" is not a number"},
      {"box 1 1e7 1", "box: 1e7 is out of range"},
      {"box 1 1 1 tip 1 NaN", "box: NaN is out of range"},
      {"sphere 1 segments -4", "sphere: \"-4\" is not a whole number"},
      {"jitter 1 seed 4294967296", "jitter: \"4294967296\" is not a whole number"},
      {"subdivide +300", "subdivide: 300 is more than 256"},
      {"twist w 1", "twist: axis is x, y or z, not \"w\""},
      {"mirror X", "mirror takes x, y or z, not \"X\""},
      {"material 9a", "material: \"9a\" is not a name (a letter, then letters, digits, _ or -)"},
      {"tint red", "\"red\" is not a colour: #RRGGBB or #RRGGBBAA"},
      {"box 1 1 1 #note", "box: \"#note\" is not one of its options"},
      {"cone 1 1 tip 1", "cone: \"tip\" is not one of its options"},
      {"loft segments 4 {", "loft: \"segments\" is not one of its options"},
      {"uv box a uv b", "uv: \"uv\" is not one of its options"},
      {"move 1 2 3 {", "move: unexpected \"{\""},
      {"param a 1 0 2 1 5", "param: unexpected \"5\""},
  });
}

TEST(Parse, RefusesWhatAnOpCannotMean) {
  // These lines have well-formed words whose values clash with the op or each other. An arc may
  // span exactly 360 degrees but not 360.5 or 0. The direction 1e-30 0 0 counts as zero, and its
  // square does underflow to 0 in a float. With a MIN of 1 and a STEP of 2 a param can be 1, 3, 5,
  // 7 or 9, so a default of 4 is refused. Where a line has two faults, as in "facing 0 0 0 red",
  // the table also fixes which is reported.
  expect_outcomes({
      {"torus 1 1 arc 0 360.5",
       "torus: arc FROM TO, in degrees, TO past FROM and at most 360 on (not 0 360.5)"},
      {"lathe arc 9 9",
       "lathe: arc FROM TO, in degrees, TO past FROM and at most 360 on (not 9 9)"},
      {"box 1 1 1 turn 45.5", "box: turn is a multiple of 90, not 45.5"},
      {"box 1 1 1 turn 90", "box: turn turns a texture: give it uv REGION"},
      {"cone 1 1 uv a top b", "cone: top is not one of its parts (bottom, ends, sides, cut)"},
      {"lathe left a", "lathe: left is not one of its parts (top, bottom, ends, sides, cut)"},
      {"loft cut a",
       "loft: cut is not one of its parts (top, bottom, front, back, left, right, sides, ends)"},
      {"plane 1 1 top a", "plane: it maps into one region, so no top"},
      {"loft caps all", "loft: caps is both, top, bottom or none, not \"all\""},
      {"cone 1 1 caps top", "cone: its only cap is the base: caps both, bottom or none"},
      {"cylinder -1 1 hole 1",
       "cylinder: the hole is a radius from 0 to below the cylinder's (-1), not 1"},
      {"cylinder 2 1 left a hole 1 tip 0 1",
       "cylinder: a pipe has no tip: leave out the hole or the tip"},
      {"mat a #fff cull both", "mat: cull is back, front or none, not \"both\""},
      {"gradient y #000 #fff from 0 1", "gradient: from F to T"},
      {"gradient 1e-30 0 0", "gradient: the direction is zero"},
      {"facing 0 0 0 red", "facing: the direction is zero"},
      {"noise 1 0 what", "noise: the scale (the size of a bump) must be above 0"},
      {"slice y 0", "slice: into 1 piece at least"},
      {"array 0", "array: 1 copy at least (the shape itself)"},
      {"bend z 1 toward z", "bend: it curves toward another axis than z"},
      {"place g a>b>c", "place: \"a>b>c\" is not rotate, scale or a FROM>TO material swap"},
      {"place g at", "place: \"at\" is not rotate, scale or a FROM>TO material swap"},
      {"param a 3 5 9", "param: MIN MAX with the default between them, not 3 in 5–9"},
      {"param a 3 1 9 0", "param: a STEP above 0, not 0"},
      {"param a 4 1 9 2", "param: the default 4 is not 1 plus whole steps of 2"},
      {"uv a", "uv: box, cylinder or planar, not \"a\" (a shape takes uv REGION as an option)"},
      {"uv planar cut a",
       "uv: cut is a shape's part (the faces that close its arc), not a projection's"},
      {"uv planar a top b", "uv planar maps everything into one region: uv planar REGION"},
      {"uv planar turn 90", "uv: name a region, for all of it or for a part (top, sides…)"},
  });
}

TEST(Expression, IsWorkedOutInFloats) {
  // With a = 1 and w = 2, 8/$w/$w-$a-$a gives 0 only if operators of one rank group from the left:
  // 8/2/2 is 2, less 1, less 1. 16777216 is 2^24, where a float can no longer hold the added 1, so
  // the sum returns to 0; doubles would give 1. A minus ends a name inside an expression, so $my-w
  // looks up "my". The note after # is dropped before its $nothing could be looked up.
  expect_outcomes(
      {
          {"move $w/2-0.05 -$w/2 ($a+$w)*0.5", "move 0.95 -1 1.5"},
          {"move $a/3 $a*--3 8/$w/$w-$a-$a", "move 0.33333334 3 0"},
          {"subdivide -$a*0", "subdivide 0"},
          {"inflate $a*16777216+1-16777216", "inflate 0"},
          {"subdivide $a/$w", "subdivide: \"0.5\" is not a whole number"},
          {"inflate $my-w", "no param named \"my\""},
          {"inflate -$a/0", "-$a/0 comes to -inf, out of range"},
          {"inflate $a*0/0", "$a*0/0 comes to NaN, out of range"},
          {"inflate $w*1000000", "$w*1000000 comes to 2000000, out of range"},
          {"inflate 1 # $nothing", "inflate 1"},
      },
      {{"a", 1.0f}, {"w", 2.0f}});
}

TEST(Expression, RefusesBadGrammarAndDeepNesting) {
  // Wraps $a in that many pairs of brackets, which leave its value unchanged.
  const auto nested = [](std::size_t levels) {
    return std::string(levels, '(') + "$a" + std::string(levels, ')');
  };
  const ParamValues values{{"a", 1.0f}};
  // 256 levels are the deepest accepted, and a leading minus uses up one of them: it passes with
  // 255 brackets and fails with 256 below.
  EXPECT_EQ(outcome("inflate " + nested(256), values), "inflate 1");
  EXPECT_EQ(outcome("inflate -" + nested(255), values), "inflate -1");

  // An exponent or a plus sign is refused here, though a plain number may have either. The words
  // with 150,000 levels check that the depth limit stops the parser before its nesting could
  // exhaust the stack.
  for (const std::string& word : std::vector<std::string>{
           "$", "$a*1e3", "$a*+3", "$a*1.2.3", "$a*.", "($a", "$a)", "$a-", nested(257),
           "-" + nested(256), nested(150'000), std::string(150'000, '-') + "$a"}) {
    EXPECT_EQ(outcome("inflate " + word, values),
              '"' + word + "\" is not an expression: numbers, $names, + - * / and ( ), no spaces");
  }
}

}  // namespace
}  // namespace mxops
