// The course of a run: its problems, its bookkeeping, its distance field, and the loaders.
#include <pxops/load.h>

#include "support.h"

namespace pxops {
namespace {

using testing::ElementsAre;

TEST(Render, ReportsALineThatCannotRunAndGoesOn) {
  // Messages count lines from 1. Drawing inside a group or wholly off the canvas does not count as
  // drawing, so "px 40 40" on the default 32×32 canvas still allows a canvas line after it. Lines
  // turned off are not even parsed, but an off "}" leaves its group open, and that is reported
  // after the problems of the lines. A refused sdf does not lock the canvas, so the clear after it
  // is fine. With 4096 of padding the field is 1 + 2 * 4096 = 8193 on a side, just over the limit;
  // a plane ignores padding.
  const std::pair<std::string, Texts> cases[] = {
      {"pxop 2", {"line 1: this is PXOP version 2; this reader knows version 1"}},
      {"canvas 4097 1", {"line 1: a canvas is at most 4096×4096"}},
      {"color 0;clear;canvas 8 8", {"line 3: canvas must come before anything is drawn"}},
      {"group g 1 1;clear;};px 40 40;canvas 8 8;canvas 9 9", {}},
      {"pal a #000;pal a #111", {R"(line 2: colour "a" is already in the palette)"}},
      {"color 0;color black;pal a #000",
       {"line 1: palette index 0 is not defined yet (0 entries)",
        R"(line 2: no colour named "black")"}},
      {"~pal a #000;color white", {}},
      {"flood -1 0", {"line 1: flood starts outside the surface (-1, 0)"}},
      {"~oops;~group g 1 1;oops;color x;~};}",
       {R"(line 1: unknown op "oops")", "line 6: } without a group"}},
      {"group g 1 1;~};canvas 2 2;sdf;region r 0 0 1 1;group h 1 1;place g 0 0;place h 0 0",
       {"line 3: canvas inside a group",
        "line 4: sdf makes the canvas's field: put it outside groups",
        "line 5: regions name parts of the canvas: put them outside groups",
        "line 6: groups do not nest: close the one before with }",
        R"(line 7: group "g" cannot place itself)", R"(line 8: no group named "h" above this line)",
        "line 1: group g has no closing }"}},
      {"group g 1 1;};group g 1 1;group h 1 4097",
       {R"(line 3: group "g" is already defined)", "line 4: a group is at most 4096×4096"}},
      {"canvas 2 2;sdf;region r 0 0 1 1;color 2;thickness 2;px 0 0;sdf",
       {"line 6: the image is the SDF of line 2: nothing draws after it (only region may follow)",
        "line 7: the image is the SDF of line 2: nothing draws after it (only region may follow)"}},
      {"canvas 1 4096;sdf width 4096;clear",
       {"line 2: sdf: the field would be 4096×16777216: at most 67108864 texels"}},
      {"canvas 1 1;sdf padding 4096",
       {"line 2: sdf: the field would be 8193×8193: at most 67108864 texels"}},
      {"canvas 1 1;sdf padding 4096 output plane", {}},
  };
  for (const auto& [lines, problems] : cases) {
    EXPECT_EQ(problems_of(render_of(lines)), problems) << lines;
  }
}

TEST(Render, ThePaletteAndTheGroupsAreBounded) {
  std::string colours;
  for (int i = 0; i < 257; ++i) colours += optext::format("pal c{} #000;", i);
  EXPECT_THAT(problems_of(render_of(colours)),
              ElementsAre("line 257: a palette holds at most 256 colours"));

  std::string groups;
  for (int i = 0; i < 16; ++i) groups += optext::format("group g{} 4096 4096;}};", i);
  EXPECT_THAT(problems_of(render_of(groups + "group last 1 1")),
              ElementsAre("line 33: the groups hold at most 268435456 cells in all"));
}

TEST(Render, RefusesValuesThatNoTextCouldHold) {
  const Ramp two{{ColourRef::indexed(0), ColourRef::indexed(1)}};
  const Ramp too_long{std::vector(257, ColourRef::indexed(0))};
  const std::pair<Op, std::string> cases[] = {
      {CanvasOp{-1, 1}, "canvas: a size must be at least 1"},
      {GroupOp{"g", 4, 0}, "group: a size must be at least 1"},
      {ThicknessOp{0}, "thickness is 1 to 32 pixels"},
      {GradientOp{Gradient{}, {}}, "a ramp needs at least two colours"},
      {GradientOp{Gradient{}, too_long}, "gradient: a ramp holds at most 256 colours"},
      {NoiseOp{Noise{}, too_long}, "noise: a ramp holds at most 256 colours"},
      {NoiseOp{Noise{.size = 0}, two}, "noise: the size must be at least 1"},
      {NoiseOp{Noise{.octaves = 9}, two}, "noise: octaves are 1 to 8"},
      {SdfOp{{.upscale = 0}}, R"(sdf: upscale is a whole number 1 to 16, not "0")"},
      {EllipseOp{{0, 0, INT32_MAX, 9}}, "ellipse: 2147483647 is out of range"},
      {PixelOp{}, "pixel needs X Y"},
      {PolyOp{{{1, 1}}, true}, "poly needs at least two points"},
      {RunOp{}, "run needs at least one colour"},
  };
  for (const auto& [op, message] : cases) {
    Document document;
    // Ops built in code never pass through parse_op, so the renderer has to check their ranges
    // itself.
    document.insert(0, op);
    EXPECT_THAT(problems_of(document.render()), ElementsAre("line 1: " + message));
  }
}

TEST(Render, AFailedLineDrawsNothingExceptAPlaceWhoseRegionIsTaken) {
  // The run fails on x as a whole and does not draw its valid 1, and the place with the bad
  // recolour draws nothing either. The last place has drawn its cell by the time its region name
  // is refused.
  const Render render = render_of(
      "canvas 4 1;group g 1 1;clear;};run 0 0 1 x;place g 1 0 1>x;place g 2 0 as r;place g 3 0 as "
      "r");
  EXPECT_EQ(picture_of(render), "..11");
  EXPECT_EQ(render.problems.back().text(), R"(line 8: region "r" is already defined)");
  // The stored line counts from 0, so 6 is the line that a message would call 7.
  EXPECT_THAT(render.regions, ElementsAre(Region{"r", 2, 0, 1, 1, 6}));
}

TEST(Render, RecordsTheRectangleThatEachLineWrote) {
  const Render render = render_of(
      "canvas 8 8;group g 3 2;px 2 1 9 9;};place g 7 -1 rot90;thickness 3;line 0 2 3 2;rect 20 0 2 "
      "2");
  const std::nullopt_t none = std::nullopt;
  // The rectangle of the px is in the group's own coordinates and leaves out the point at (9, 9).
  // A place records its whole turned box, even the part above the canvas, while a line is cut: its
  // pen covers x from -1 to 4, and 0 to 4 remains.
  EXPECT_THAT(render.drawn, ElementsAre(none, none, Rect{2, 1, 1, 1}, none, Rect{7, -1, 2, 3}, none,
                                        Rect{0, 1, 5, 3}, none));
}

TEST(Render, StopsAtTheLineCountAndClosesAnOpenGroupSilently) {
  const Render render = document_of("group g 2 1;px 0 0;oops;};pal a #123;sdf").render(2);
  EXPECT_EQ(problems_of(render), Texts{});
  // The pixel is index 0 because the document has a pal line; with the default palette an unset
  // colour draws index 1.
  EXPECT_THAT(render.groups, ElementsAre(Group{"g", {0, empty_cell}, 0, 2, 1}));
  EXPECT_EQ(render.names, Texts{}) << "a pal line further down still rules out the default palette";
  // There is an entry for each of the six lines, including those that did not run.
  EXPECT_EQ(render.drawn.size(), 6);
  EXPECT_FALSE(render.sdf);
}

// A render with its line numbers left out.
Render drawing_of(Render render) {
  // The positions in drawn are themselves line numbers, so it is emptied. Without this, two
  // renders could differ only because their lines moved, and a needless refusal to keep one would
  // go unnoticed.
  render.drawn.clear();
  for (Group& group : render.groups) group.line = 0;
  for (Region& region : render.regions) region.line = 0;
  for (LineError& problem : render.problems) problem.line = 0;
  if (render.sdf) {
    render.sdf->line = 0;
    for (Region& region : render.sdf->regions) region.line = 0;
  }
  return render;
}

// Pairs of runs, the second of an edit of the first, and whether the first's render can be kept.
// Where it cannot, keeping it would show something else than the edit draws.
TEST(RenderSource, AnEditThatRunsTheSameLinesKeepsTheRenderWithItsLinesMoved) {
  struct Case {
    std::string before;
    std::string after;
    bool kept;
    size_t before_count = all_lines;
    size_t after_count = all_lines;
  };
  // The unknown op and the region are there so that a kept render has problems and regions whose
  // line numbers must move. The text ends in ";" so that a case can append to it.
  const std::string scene =
      "canvas 6 4;pal bg #000;pal ink #fff;color ink;group g 2 2;px 0 0;oops;};region r 0 0 2 2;"
      "place g 1 1;fillrect 3 0 2 2;px 9 9;";
  // A pal line inside a group that is off still rules out the default palette unless it is off
  // itself, so adding one changes the drawing. A blank line before the sdf is not harmless either:
  // the problem of the px names the sdf's line in its words, and moving line numbers does not
  // rewrite those. Stopping after two lines closes the group silently, whereas running the same
  // two lines as a whole document reports the missing "}". Counts of 3 and 9 both reach the end of
  // a three-line text and are alike.
  const Case cases[] = {
      {scene, "# a note;" + scene, true},
      {scene,
       "canvas 6 4;pal bg #000;pal ink #fff;color ink;group g 2 2;;~px 1 1;px 0 0;oops;};"
       "region r 0 0 2 2;place g 1 1 # here;~group h 1 1;px 0 0;};fillrect 3 0 2 2;px 9 9;",
       true},
      {scene, scene + "oops", false},
      {scene,
       "canvas 6 4;pal bg #000;pal ink #fff;color ink;group g 2 2;px 0 1;oops;};"
       "region r 0 0 2 2;place g 1 1;fillrect 3 0 2 2;px 9 9;",
       false},
      {"px 0 0", "px 0 0;~group g 1 1;pal a #fff;}", false},
      {"px 0 0", "px 0 0;~group g 1 1;~pal a #fff;}", true},
      {"canvas 2 2;sdf;px 0 0", "canvas 2 2;sdf;;px 0 0", true},
      {"canvas 2 2;sdf;px 0 0", "canvas 2 2;;sdf;px 0 0", false},
      {"group g 1 1;px 0 0", "group g 1 1;px 0 0;# open", true},
      {"group g 1 1;px 0 0;px 1 1", "group g 1 1;;px 0 0;px 1 1", true, 2, 3},
      {"group g 1 1;px 0 0;px 1 1", "group g 1 1;px 0 0", false, 2},
      {"group g 1 1;px 0 0;px 1 1", "group g 1 1;px 0 0;px 1 1", true, 3, 9},
  };
  for (const auto& [before, after, kept, before_count, after_count] : cases) {
    const Document old_document = document_of(before);
    const Document document = document_of(after);
    RenderSource old_source(old_document, before_count);
    ASSERT_EQ(old_source.draws_like(document, after_count), kept) << after;
    Render render = old_document.render(before_count);
    const Render fresh = document.render(after_count);
    if (kept) {
      old_source.move_to(document, after_count, render);
      EXPECT_EQ(render, fresh) << after;
      // After move_to the source stands for the new document, so the next edit can be compared
      // with it.
      EXPECT_TRUE(old_source.draws_like(document, after_count)) << after;
    } else {
      EXPECT_NE(drawing_of(render), drawing_of(fresh)) << after;
    }
  }
}

TEST(SdfStep, SizesTheFieldAndMovesTheRegionsOntoIt) {
  struct Case {
    std::string lines;
    uint32_t width;
    uint32_t height;
    Region region;
  };
  // Regions are scaled by their edges and not by their size: at 5/3 the cell from 1 to 2 spans
  // 1.67 to 3.33, which rounds to 2 to 3 and gives a width of 1. Halves round up, so 5 cells at
  // half scale give 3. With both width and height set, each axis has its own scale. A plane keeps
  // the canvas size, whatever width and padding say.
  const Case cases[] = {
      {"canvas 32 32;region r 0 0 16 16;sdf padding 4", 40, 40, {"r", 4, 4, 16, 16, 1}},
      {"canvas 32 16;sdf width 64;region r 1 2 3 4", 64, 32, {"r", 2, 4, 6, 8, 2}},
      {"canvas 5 2;region r 0 0 5 2;sdf height 1", 3, 1, {"r", 0, 0, 3, 1, 1}},
      {"canvas 3 3;region r 1 1 1 1;sdf width 5", 5, 5, {"r", 2, 2, 1, 1, 1}},
      {"canvas 4 4;region r 1 1 2 2;sdf width 8 height 2", 8, 2, {"r", 2, 1, 4, 1, 1}},
      {"canvas 4 3;region r 1 1 2 2;sdf width 8 padding 2 output plane",
       4,
       3,
       {"r", 1, 1, 2, 2, 1}},
  };
  for (const auto& [lines, width, height, region] : cases) {
    const Asset asset = load(optext::as_bytes(document_of(lines).text())).value();
    EXPECT_EQ(asset.image.width, width) << lines;
    EXPECT_EQ(asset.image.height, height) << lines;
    EXPECT_THAT(asset.regions, ElementsAre(region)) << lines;
  }
}

TEST(SdfStep, ShipsGreysOrAPlaneAndLeavesTheCanvasAsDrawn) {
  // The edge lies at x = 2, so the cell centres are 1.5, 0.5, -0.5 and -1.5 from it. With a reach
  // of 1 on both sides that maps to 1, 0.75, 0.25 and 0, and 0.75 * 65535 rounds to 49151.
  const std::string half =
      "canvas 4 1;fillrect 0 0 2 1;sdf mask hard upscale 1 inside 1 outside 1 ";
  const Render grey = render_of(half + "output grey16");
  EXPECT_EQ(picture_of(grey), "11..");
  EXPECT_THAT(grey.sdf.value().grey.value().values, ElementsAre(65535, 49151, 16384, 0));
  EXPECT_THAT(grey.shipped_image().pixels, ElementsAre(255, 191, 64, 0));
  EXPECT_EQ(grey.shipped_image().palette.at(64), 0xFF404040);
  EXPECT_THAT(grey.sdf->values().values, ElementsAre(1, 49151 / 65535.0f, 16384 / 65535.0f, 0));

  const Render plane = render_of(half + "output plane invert");
  // A plane stores four levels, so the inverted 0.25 becomes 0.75 of a level and rounds to 1.
  EXPECT_THAT(plane.sdf.value().plane.value(), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(plane.sdf->values().values, ElementsAre(0, 1 / 3.0f, 2 / 3.0f, 1));
  EXPECT_EQ(plane.shipped_image(), plane.image);
}

TEST(Load, FailsWithTheFirstProblemWhereRenderTextGivesThemAll) {
  const auto message = [](std::string_view bytes) {
    const Result<Asset> asset = load(optext::as_bytes(bytes));
    return asset ? "loaded" : asset.error();
  };
  // Three letters alone are read as text, but with the byte 1 after them the input is taken as
  // binary.
  EXPECT_EQ(message("PXO"), R"(line 1: unknown op "PXO")");
  EXPECT_EQ(message("PXO\x01\xFF"), "the file ends early (byte 5)");
  EXPECT_EQ(message("# \xFF"), "neither .pxob nor UTF-8 .pxop text");
  EXPECT_EQ(message("clear\n}\n~"), "line 2: } without a group");
  // The "~" with nothing after it is a second problem, which load() leaves out.
  EXPECT_EQ(render_text("clear\n}\n~").error().size(), 2);
  // The default canvas is 32 wide, and padding adds 1 on both sides.
  EXPECT_EQ(render_text("sdf padding 1").value().width, 34);
}

TEST(Image, ExpandsAndScales) {
  // Red is the lowest byte of a colour and alpha the highest. Index 1 is past the one-entry
  // palette and expands to four zeros; scaling keeps the index as it is.
  const Image image{{0, 1}, {0x04030201}, 2, 1};
  EXPECT_THAT(image.rgba(), ElementsAre(1, 2, 3, 4, 0, 0, 0, 0));
  EXPECT_EQ(image.scaled(0), image);
  EXPECT_EQ(image.scaled(2), (Image{{0, 0, 1, 1, 0, 0, 1, 1}, {0x04030201}, 4, 2}));
}

}  // namespace
}  // namespace pxops
