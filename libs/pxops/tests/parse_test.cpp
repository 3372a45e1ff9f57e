/*
 * Checks how one line of text becomes an Op, how the Op writes itself back, and which message a
 * bad line gets. The tests go through parsed(), which splits a line into words and hands them to
 * parse_op without a document, so names of colours and groups need not exist. The last test works
 * on the parsed Op itself, first listing its numbers and then moving it. Each table row stands
 * alone, so rows can be added in any order.
 */
#include <pxops/parse.h>

#include "support.h"

namespace pxops {
namespace {

Result<Op> parsed(std::string_view text) { return parse_op(optext::split_words(text)); }

TEST(Parse, CanonicalTextReadsBackAsTheSameOp) {
  struct Case {
    const char* typed;
    // A row with one string is already canonical. typed must stay the first member, since this
    // default reads it.
    const char* canonical = typed;
  };
  // Only the last word of a ramp can be its mode; before that, "smooth" and "stepped" are colour
  // names. So a final "smooth" is the default and is dropped after "a b", but must stay after "a b
  // stepped", where dropping it would turn the colour "stepped" into the mode. Where an option is
  // repeated, as with rot90 rot270 or as q as r, the last one wins. Flips are written before
  // turns, whatever order was typed.
  const Case cases[] = {
      {"pxop 0"},
      {"canvas 032 +65536", "canvas 32 65536"},
      {"pal ink #FFF", "pal ink #ffffff"},
      {"pal _a-1 #1A2b3c80", "pal _a-1 #1a2b3c80"},
      {"colour 007", "color 7"},
      {"thickness 32"},
      {"pattern off"},
      {"pattern a 2 cols"},
      {"pattern a b bayer+08", "pattern a b bayer8"},
      {"pattern a b 0X+0000ff", "pattern a b 0x00FF"},
      {"gradient off"},
      {"gradient linear 0 1 2 3 a b smooth", "gradient linear 0 1 2 3 a b"},
      {"gradient linear 0 0 15 0 a b stepped smooth"},
      {"gradient square 0 0 4 4 a smooth smooth"},
      {"gradient radial 8 8 16 16 a smooth stepped"},
      {"noise off"},
      {"noise simplex 12 4 -7 a b 2 stepped"},
      {"clear"},
      {"px 1 2 3 4", "pixel 1 2 3 4"},
      {"line -65536 0 4 -2"},
      {"poly 0 0 4 4"},
      {"poly 0 0 4 0 4 4 close"},
      {"rect 1 2 0 -4"},
      {"fillrect 1 2 3 4"},
      {"ellipse 1 2 3 4"},
      {"fillellipse 1 2 3 4"},
      {"fill 3 4", "flood 3 4"},
      {"mirror x"},
      {"mirror y 0 0 16 8"},
      {"copy 1 2 3 4 5 6 rot90 rot270 flipx", "copy 1 2 3 4 5 6 flipx rot270"},
      {"group g 8 9", "group g 8 9 {"},
      {"end", "}"},
      {"place b 1 2 as q as r rot180 flipy a>b 0>3", "place b 1 2 flipy rot180 a>b 0>3 as r"},
      {"region r 1 2 3 4"},
      {"run 1 2 a 3"},
      {"sdf upscale 4", "sdf"},
      {"sdf padding 4 invert", "sdf invert padding 4"},
  };
  for (const auto& [typed, canonical] : cases) {
    const Result<Op> op = parsed(typed);
    ASSERT_TRUE(op) << typed << ": " << op.error();
    EXPECT_EQ(op->text(), canonical);
    // Comparing the ops as well catches a field that text() leaves out, which equal texts would
    // hide.
    EXPECT_TRUE(parsed(canonical) == op) << canonical;
  }
}

TEST(Parse, TheFirstFaultIsReported) {
  // Several rows hold two faults to fix the order of the checks: "canvas 0 x" complains of the
  // size before it reaches x. 2147483648 does not fit in 32 bits and counts as no number, while
  // -65537 fits and is out of range. A recolour splits at its first ">", which leaves "b>c" as the
  // colour. A plus sign is fine in a number but not in a palette index.
  const std::pair<std::string, std::string> cases[] = {
      {"", "empty line"},
      {"Rect 0 0 4 4", R"(unknown op "Rect")"},
      {"mirror y 1 2", "mirror: missing arguments (see the format reference)"},
      {"place b 0 0 as", "place: missing arguments (see the format reference)"},
      {"end x", R"(end: unexpected "x")"},
      {"noise off 1", R"(noise: unexpected "1")"},
      {"group g 1 1 { x", R"(group: unexpected "x")"},
      {"canvas 0 x", "canvas: a size must be at least 1"},
      {"canvas 9 2147483648", R"(canvas: "2147483648" is not a whole number)"},
      {"line 0 -65537 x", "line: -65537 is out of range"},
      {"pxop -1", "the version is a positive number"},
      {"thickness 33", "thickness is 1 to 32 pixels, not 33"},
      {"pal 1a fff", R"(pal: "1a" is not a name (a letter, then letters, digits, _ or -))"},
      {"pal a fff", R"("fff" is not a colour: #RRGGBB or #RRGGBBAA)"},
      {"color 0256", "palette index 0256 is past 255"},
      {"color +1", R"("+1" is not a colour (a palette name or index))"},
      {"pattern a b bayer17", R"("bayer17": bayer takes 0 to 16 (bayer8 is a checker))"},
      {"pattern a b 0x10000", R"("0x10000" is not a 16-bit mask)"},
      {"pattern a b dots",
       R"("dots" is not a mask: checker, rows, cols, bayer0..bayer16 or 0xHHHH)"},
      {"gradient cone", R"(gradient takes linear, radial, square or off, not "cone")"},
      {"gradient linear 0 0 0 9 a stepped", "gradient: a ramp needs at least two colours"},
      {"noise value", R"(noise takes perlin, simplex or off, not "value")"},
      {"noise perlin 9 0 x", "noise: octaves are 1 to 8, not 0"},
      {"noise perlin 9 1 0" + repeated(" a", 257), "noise: a ramp holds at most 256 colours"},
      {"px x", "px: coordinates come in X Y pairs"},
      {"px", "pixel needs X Y"},
      {"poly 0 0 close", "poly needs at least two points"},
      {"mirror z", R"(mirror takes x or y, not "z")"},
      {"copy 0 0 4 4 8 0 rot45", R"(copy: "rot45" is not flipx, flipy, rot90, rot180 or rot270)"},
      {"place b 0 0 up", R"(place: "up" is not a transform, a FROM>TO recolour or "as NAME")"},
      {"place b 0 0 a>b>c", R"("b>c" is not a colour (a palette name or index))"},
      {"run 0 0", "run needs at least one colour"},
      {"sdf padding", "sdf: padding needs a value"},
  };
  for (const auto& [text, message] : cases) {
    const Result<Op> op = parsed(text);
    // A line that parses by mistake shows up as "parsed" instead of being asked for an error it
    // does not have.
    EXPECT_EQ(op ? "parsed" : op.error(), message) << text;
  }
}

TEST(Op, NamesItsNumbersAndMovesOnlyItsPosition) {
  struct Case {
    const char* text;
    const char* fields;
    // Ops without a position keep this default, so they must come through translate() unchanged.
    const char* moved = text;
  };
  // Which numbers move depends on their meaning. A linear gradient has two points and both move,
  // while a radial one has a box and only its corner does. A copy moves its target, 5 6 to 15 26,
  // and leaves its source where it was.
  const Case cases[] = {
      {"canvas 1 2", "w=1 h=2 "},
      {"thickness 3", "n=3 "},
      {"group g 1 2 {", "w=1 h=2 "},
      {"noise perlin 1 2 3 a b", "size=1 octaves=2 seed=3 "},
      {"gradient off", ""},
      {"mirror x", ""},
      {"gradient linear 1 2 3 4 a b", "x0=1 y0=2 x1=3 y1=4 ", "gradient linear 11 22 13 24 a b"},
      {"gradient radial 1 2 3 4 a b", "x=1 y=2 w=3 h=4 ", "gradient radial 11 22 3 4 a b"},
      {"poly 1 2 3 4", "x1=1 y1=2 x2=3 y2=4 ", "poly 11 22 13 24"},
      {"line 1 2 3 4", "x0=1 y0=2 x1=3 y1=4 ", "line 11 22 13 24"},
      {"mirror y 1 2 3 4", "x=1 y=2 w=3 h=4 ", "mirror y 11 22 3 4"},
      {"copy 1 2 3 4 5 6", "x=1 y=2 w=3 h=4 dx=5 dy=6 ", "copy 1 2 3 4 15 26"},
      {"place g 1 2", "x=1 y=2 ", "place g 11 22"},
      {"region r 1 2 3 4", "x=1 y=2 w=3 h=4 ", "region r 11 22 3 4"},
  };
  for (const auto& [text, fields, moved] : cases) {
    Op op = parsed(text).value();
    std::string listed;
    for (const NumberField& field : op.number_fields()) {
      listed += optext::format("{}={} ", field.name, *field.value);
    }
    EXPECT_EQ(listed, fields);
    op.translate(10, 20);
    EXPECT_EQ(op.text(), moved);
  }
}

}  // namespace
}  // namespace pxops
