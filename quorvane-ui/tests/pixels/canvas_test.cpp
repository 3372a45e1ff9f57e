// The canvas's tools and view, driven by a pointer without a window.
#include "tests/editor_test.h"
#include "workspaces/pixels/canvas_content.h"
#include "workspaces/pixels/canvas_tools.h"
#include "workspaces/pixels/drawn_op.h"
#include "workspaces/pixels/groups.h"
#include "workspaces/pixels/palette.h"

namespace quorvane {
namespace {

using pxops::Point;

// Plays pointer presses, moves and releases on the pixel canvas and compares the document's text
// afterwards. The Canvas fixture loads this header plus a short body, sends pointer states to
// CanvasTools, and reads the body back without the header. Most edits are then undone to show that
// a whole drag is one step. The plain tests at the end of each topic check the helpers beneath the
// tools: handles, view, groups and number fields.
const std::string header = "canvas 16 16\npal bg #0000\npal ink #000\npal red #f00\n";
// Lines are counted from 0 here, so this is the number of header lines and has to change with
// them.
constexpr std::size_t first_line = 4;

class Canvas : public EditorTest {
 protected:
  // `selected` counts from the first line of `body`.
  void start(const std::string& body, Tool tool, std::optional<std::size_t> selected = {}) {
    // Loading replaces the document, so a test can call start for each case without the edits of
    // the last one.
    load(WorkspaceKind::Pixels, header + body);
    pixels.tools.tool = tool;
    pixels.canvas.zoom = 16;
    if (selected) document.set_selection(first_line + *selected);
  }
  // Cuts by length, so it holds only while a test leaves the header lines as they are.
  std::string body() const { return source().substr(header.size()); }

  void press(Point cell, CanvasPointer keys = {}) {
    keys.position = pixels.canvas.cell_centre(cell);
    // Only the press has pressed set. The moves that follow have down alone, and a release is a
    // pointer with neither.
    keys.pressed = keys.down = true;
    tools.handle(pixels, keys);
  }
  void move(Point cell) {
    tools.handle(pixels, {.position = pixels.canvas.cell_centre(cell), .down = true});
  }
  void release() { tools.handle(pixels, {}); }
  void click(Point cell, const CanvasPointer& keys = {}) { drag(cell, {}, keys); }
  // The keys go with the press and not with the moves, so a tool has to settle what Alt or Ctrl
  // means when the drag starts.
  void drag(Point from, std::initializer_list<Point> path, const CanvasPointer& keys = {}) {
    press(from, keys);
    for (const Point cell : path) move(cell);
    release();
  }

  // Undoes the edit as part of the check, so the document is back at its old text for whatever the
  // test does next. An edit split into two steps fails on the text or on can_undo.
  void expect_one_step_from(const std::string& before) {
    EXPECT_TRUE(document.undo());
    EXPECT_EQ(body(), before);
    EXPECT_FALSE(document.can_undo());
  }

  PixelWorkspace& pixels = app.pixels;
  PixelsDocument& document = pixels.document;
  // One object for the whole test, because a drag runs over several calls to handle.
  CanvasTools tools;
};

TEST_F(Canvas, ADrawnOpGetsTheSettingsThatItAndLaterLinesNeed) {
  // The @ marks where the drawn line goes, with red and thickness 3 as the pen. In the first case
  // both settings are written before it, and ink and thickness 1 are put back for the rect after
  // it; a fillrect needs only the colour back. Settings already in force are not repeated, and
  // lines that are switched off neither count nor need anything. With a group's closing brace
  // selected, the op goes inside the group, and nothing is put back after it.
  const struct {
    std::string before;
    std::size_t selected;
    std::string after;
  } cases[] = {
      {"color ink\nrect  1 1 4 4\n", 0,
       "color ink\ncolor red\nthickness 3\n@\ncolor ink\nthickness 1\nrect  1 1 4 4\n"},
      {"color ink\nfillrect 1 1 4 4\n", 0,
       "color ink\ncolor red\nthickness 3\n@\ncolor ink\nfillrect 1 1 4 4\n"},
      {"color red\nthickness 3\n", 1, "color red\nthickness 3\n@\n"},
      {"color 2\nthickness 3\ncolor ink\nclear\n", 1,
       "color 2\nthickness 3\ncolor red\n@\ncolor ink\nclear\n"},
      {"thickness 3\nclear\n", 0, "thickness 3\ncolor red\n@\nclear\n"},
      {"color ink\n~ rect 1 1 4 4\nregion r 0 0 1 1\n", 0,
       "color ink\ncolor red\nthickness 3\n@\n~ rect 1 1 4 4\nregion r 0 0 1 1\n"},
      {"color ink\ngroup g 4 4 {\n}\nrect 1 1 4 4\n", 2,
       "color ink\ngroup g 4 4 {\n  color red\n  thickness 3\n  @\n}\nrect 1 1 4 4\n"},
      {"color red\n~ group g 4 4 {\n  thickness 3\n}\n#\n", 4,
       "color red\n~ group g 4 4 {\n  thickness 3\n}\n#\nthickness 3\n@\n"},
  };
  for (const auto& [before, selected, after] : cases) {
    start(before, Tool::Line, selected);
    const PixelTools pen{.colour = pxops::ColourRef::named("red"), .thickness = 3};
    const std::size_t line = insert_drawn_op(document, pen, pxops::LineOp{0, 0, 5, 5});
    EXPECT_EQ(body(), std::string(after).replace(after.find('@'), 1, "line 0 0 5 5"));
    EXPECT_TRUE(document.line(line).op_as<pxops::LineOp>());
    EXPECT_EQ(document.selection(), line);
    expect_one_step_from(before);
  }
}

TEST_F(Canvas, ADragWithEachToolWritesOneOpInOneStep) {
  // The path is 0,0 to 3,1, back to 0,0, then to -1,0. The pencil fills in the cells between and
  // lists none twice, so the way back adds nothing. The shapes keep only the start and the last
  // cell: columns -1 to 0 make a rect 2 wide and 1 high.
  const std::pair<Tool, std::string> cases[] = {
      {Tool::Pencil, "pixel 0 0 1 0 2 1 3 1 -1 0"},
      {Tool::Line, "line 0 0 -1 0"},
      {Tool::Rect, "rect -1 0 2 1"},
      {Tool::FillRect, "fillrect -1 0 2 1"},
      {Tool::Ellipse, "ellipse -1 0 2 1"},
      {Tool::FillEllipse, "fillellipse -1 0 2 1"},
      {Tool::Flood, "flood 0 0"},
  };
  for (const auto& [tool, op] : cases) {
    start("color  ink\n", tool);
    press({0, 0});
    // Flood does its work on the press, so it opens no stroke.
    EXPECT_EQ(document.in_gesture(stroke_gesture()), tool != Tool::Flood);
    for (const Point cell : {Point{3, 1}, {0, 0}, {-1, 0}}) move(cell);
    release();
    EXPECT_FALSE(document.in_gesture(stroke_gesture()));
    EXPECT_EQ(body(), "color  ink\n" + op + "\n");
    expect_one_step_from("color  ink\n");
  }
}

TEST_F(Canvas, AnyOtherEditEndsADrag) {
  const std::string before = "color ink\nline 1 1 9 9\nline 0 9 3 9\n";
  // Three kinds of drag on the selected diagonal: drawing a new line, moving the op by its middle,
  // and moving its end at 1,1.
  const std::pair<Tool, Point> drags[] = {
      {Tool::Line, {5, 5}}, {Tool::Select, {5, 5}}, {Tool::Select, {1, 1}}};
  for (const auto& [tool, from] : drags) {
    for (const char* command : {"edit.undo", "op.delete 1"}) {
      start(before, tool, 1);
      press(from);
      move({6, 7});
      // Makes sure the drag has already written something, or the command would interrupt nothing.
      ASSERT_NE(body(), before);
      reply(command);
      const std::string left = source();
      move({8, 3});
      release();
      // The later move and release must not write to a document that has changed under the drag.
      EXPECT_EQ(source(), left) << command;
    }
  }
}

TEST_F(Canvas, SelectTakesTheTopOpOnAClickAndMovesTheSelectedOneOnADrag) {
  const std::string before = "fillrect  0 0 8 8\nfillrect 4 4 8 8\n";
  start(before, Tool::Select);
  click({1, 1});
  EXPECT_EQ(document.selection(), first_line);
  // Both rects cover 5,5, but the drag moves the selected one beneath by 2 and 3. The later click
  // at the same cell, with no drag, takes the upper one.
  drag({5, 5}, {{6, 5}, {7, 8}});
  EXPECT_EQ(body(), "fillrect 2 3 8 8\nfillrect 4 4 8 8\n");
  EXPECT_EQ(document.selection(), first_line);
  expect_one_step_from(before);
  click({5, 5});
  EXPECT_EQ(document.selection(), first_line + 1);
  click({15, 0});
  EXPECT_EQ(document.selection(), std::nullopt);
}

TEST_F(Canvas, ADragWritesNothingThatHasNoPlaceOrWouldNotReadBack) {
  // A clear has no position to move. The line already reaches 65536, and one cell further would
  // not be read back, so the move is dropped and leaves no undo step.
  for (const std::string before : {"clear\n", "line 0 0 65536 0\n"}) {
    start(before, Tool::Select);
    drag({5, 0}, {{6, 0}});
    EXPECT_EQ(document.selection(), first_line);
    EXPECT_FALSE(document.can_undo()) << before;
  }
  start("color ink\n", Tool::Rect);
  // The first move gives columns -2 to 3, which is 6 wide. The second would be too wide to read
  // back, so the last good shape stays.
  drag({-2, 0}, {{3, 0}, {65536, 0}});
  EXPECT_EQ(body(), "color ink\nrect -2 0 6 1\n");
}

TEST_F(Canvas, VerticesAreMovedAddedAndRemoved) {
  const std::string square = "poly 0 0 8 0 8 8 0 8 close\n";
  start(square, Tool::Select, 0);
  click({8, 0});
  EXPECT_FALSE(document.can_undo());
  drag({8, 0}, {{9, 1}, {10, 2}});
  EXPECT_EQ(body(), "poly 0 0 10 2 8 8 0 8 close\n");
  expect_one_step_from(square);
  // The cell 0,4 lies on the closing edge, from 0,8 back to 0,0, so the new vertex goes at the end
  // of the list.
  drag({0, 4}, {{1, 4}, {2, 4}}, {.alt = true});
  EXPECT_EQ(body(), "poly 0 0 8 0 8 8 0 8 2 4 close\n");
  expect_one_step_from(square);
  click({8, 0}, {.ctrl = true});
  // Three vertices are left after the first removal and a closed polygon keeps those, so this
  // click changes nothing and adds no undo step.
  click({8, 8}, {.ctrl = true});
  EXPECT_EQ(body(), "poly 0 0 8 8 0 8 close\n");
  expect_one_step_from(square);

  start("line 1 1 9 1\n", Tool::Select, 0);
  // A line keeps its two ends, so Ctrl does nothing here and the end can still be dragged.
  click({9, 1}, {.ctrl = true});
  drag({9, 1}, {{9, 5}});
  EXPECT_EQ(body(), "line 1 1 9 5\n");
}

TEST(Handles, TiesGoToTheLaterVertexAndTheEarlierEdge) {
  const Handles corner{{{0, 0}, {10, 0}, {10, 10}}, false};
  // The point is 5 from both of the first two vertices, within the reach of 7.
  EXPECT_EQ(nearest_vertex(corner, {5, 0}, 7), 1u);
  EXPECT_EQ(nearest_polygon_edge(corner, {7, 3}, 7), 1u);
  // The nearest real edge is 8 away. A closing edge from 10,10 to 0,0 would be about 5.7 away and
  // in reach, but these handles are open.
  EXPECT_EQ(nearest_polygon_edge(corner, {0, 8}, 7), std::nullopt);
}

TEST_F(Canvas, AGroupIsShownWhileItHoldsTheSelection) {
  start("color red\ngroup g 4 2 {\n  pixel 1 1\n}\nfillrect 0 0 9 9\n", Tool::Select, 1);
  EXPECT_EQ(canvas_status(document, Point{4, 0}, 8), "4×2 · 8×");
  EXPECT_EQ(canvas_status(document, Point{1, 1}, 8), "1, 1 · 2 red #ff0000");
  // The fillrect covers this cell in the whole image, but only the group's own picture is shown,
  // and there the cell is empty.
  EXPECT_EQ(canvas_status(document, Point{0, 0}, 8), "0, 0 · nothing drawn");
  click({0, 0});
  // An empty cell inside a group selects the group's line; it does not clear the selection, which
  // would leave the group.
  EXPECT_EQ(document.selection(), first_line + 1);
  click({1, 1});
  EXPECT_EQ(document.selection(), first_line + 2);
  pixels.tools.tool = Tool::Pick;
  click({1, 1});
  // Picking an empty cell leaves the colour as it was.
  click({0, 0});
  EXPECT_EQ(pixels.tools.colour, pxops::ColourRef::named("red"));

  document.toggle_line(first_line + 1, LineSwitch::Off);
  // A group that is switched off has no picture to show, so the view goes back to the 16 wide
  // canvas although the selection is still inside the group.
  EXPECT_EQ(shown_picture(document).width(), 16u);
  EXPECT_EQ(selected_picture_line(document), std::nullopt);
}

TEST(CanvasView, FitsByStepsAndZoomsAboutThePointer) {
  CanvasView view{.pan = {9, 9}};
  view.fit({800, 600}, {1000, 10});
  EXPECT_EQ(view.zoom, 1);
  // 600 / 32 is 18.75, and the next zoom step down is 16. Fitting also clears the pan of 9, 9,
  // which the sum below relies on.
  view.fit({800, 600}, {32, 32});
  EXPECT_EQ(view.zoom, 16);
  view.zoom_step(true, {160, -80});  // 10 cells right of the centre and 5 above it.
  EXPECT_EQ(view.zoom, 20);
  // The cell under the pointer stays put: 10 cells now take 200 instead of 160, so the pan is -40,
  // and likewise 20 downwards.
  EXPECT_EQ(view.pan, (CanvasPoint{160 - 10 * 20, -80 + 5 * 20}));
  EXPECT_EQ(zoomed_out(7), 6);
  EXPECT_EQ(zoomed_in(64), 64);
}

TEST_F(Canvas, AddingAColourNamesSelectsAndPicksIt) {
  start("pal c4 #fff\nclear\n", Tool::Select);
  add_palette_colour(pixels);
  // The new name avoids c4, which is taken, and the line goes after the last pal line, ahead of
  // the drawing.
  EXPECT_EQ(body(), "pal c4 #fff\npal c5 #808080\nclear\n");
  EXPECT_EQ(document.selection(), first_line + 1);
  EXPECT_EQ(pixels.tools.colour, pxops::ColourRef::named("c5"));
}

TEST_F(Canvas, AColourIsSetOnItsLivePalLineOrAddedAfterThePalette) {
  // These texts are loaded without the header, so source is compared whole. A live line for the
  // colour is rewritten and keeps its comment. Otherwise a new line goes after the last live pal
  // line, or after the canvas line if there is none, even one switched off, or else at the top.
  const struct {
    std::string before;
    std::string after;
  } cases[] = {
      {"~ pal a #fff\npal a #000 # dark\n", "~ pal a #fff\npal a #ff0000 # dark\n"},
      {"pal b #fff\nclear\npal c #fff\n~ pal d #fff\n",
       "pal b #fff\nclear\npal c #fff\npal a #ff0000\n~ pal d #fff\n"},
      {"clear\n~ canvas 4 4\nclear\n", "clear\n~ canvas 4 4\npal a #ff0000\nclear\n"},
      {"~ pal a #000\nclear\n", "pal a #ff0000\n~ pal a #000\nclear\n"},
  };
  for (const auto& [before, after] : cases) {
    load(WorkspaceKind::Pixels, before);
    palette_set_colour(document, "a", pxops::packed_colour({0xff, 0, 0, 0xff}));
    EXPECT_EQ(source(), after);
    EXPECT_TRUE(document.undo());
    EXPECT_EQ(source(), before);
  }
}

TEST(Groups, OnlyLivePlacesCountButAnyGroupLineIsFound) {
  const pxops::Document document = pxops::Document::parse(
      "place g 0 0\n~ place g 1 1\nplace gg 0 0\nplace g 2 2\n~ group g 2 2 {\n}\n"
      "group g 2 2 {\n}\n");
  EXPECT_EQ(placement_count(document, "g"), 2u);
  EXPECT_EQ(placement_count(document, "h"), 0u);
  EXPECT_EQ(group_line(document, "g"), 4u);
  EXPECT_EQ(group_line(document, "gg"), std::nullopt);
}

TEST(NumberFields, TheirBoundsAreExactlyWhatTheTextAccepts) {
  for (const char* text :
       {"canvas 4 4", "group g 4 4 {", "thickness 2", "noise perlin 4 2 7 a b",
        "gradient radial 0 0 4 4 a b", "copy 0 0 2 2 4 4", "poly 0 0 1 1", "rect 1 1 2 2",
        "fillellipse 1 1 2 2", "region r 0 0 2 2", "place g 1 1", "line 0 0 1 1", "flood 1 1"}) {
    pxops::Op op = *pxops::parse_line(text).op();
    for (const pxops::NumberField& field : op.number_fields()) {
      // The order matters: the two bad values come first and the field ends on its largest good
      // one. Left on a bad value, it would make the line unreadable for each field tested after
      // it.
      for (const std::int32_t value : {field.least - 1, field.most + 1, field.least, field.most}) {
        *field.value = value;
        // Goes through the written text and back, so the bounds are tested against the parser and
        // not against the op itself.
        EXPECT_EQ(pxops::parse_line(op.text()).op() != nullptr,
                  value >= field.least && value <= field.most)
            << op.text();
      }
    }
  }
}

}  // namespace
}  // namespace quorvane
