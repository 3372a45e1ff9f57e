// The pixel workspace under a real pointer.
#include <gmock/gmock.h>

#include "support/editor.h"

namespace quorvane::test {
namespace {

// Draws, drags and types in the pixel workspace and compares the resulting source text, with pixel
// colours showing what the canvas displays. The fixture loads a 16 × 16 picture behind four fixed
// header lines and fits it to the view, which is what makes the cell coordinates valid; after a
// pan or zoom they name places on the screen, not cells of the picture. It also keeps the loaded
// text, so a test can check that a single undo brings back exactly that. Tests that load a second
// text start afresh from there.
constexpr int fitted_zoom = 32;
constexpr std::uint32_t red = 0xff0000;

constexpr Point first_field{1220, 184};
constexpr Point colour_button{1190, 184};
constexpr Point alpha_bar{1396, 300};
constexpr Point sdf_section{600, 297};
constexpr Point upscale_field{820, 373};
constexpr Point preview_corner{1172, 94};

// The middle of a cell of the fitted 16 × 16 picture.
constexpr Point cell(int x, int y) {
  // Cell x lies (x - 7.5) * 32 pixels from the view's centre; doubling it all until the last
  // division avoids the half. Cell 5 gives (10 - 15) * 32 / 2, 80 pixels left of the centre.
  return {(layout::view.left + layout::view.right + (2 * x - 15) * fitted_zoom) / 2,
          (layout::view.top + layout::view.bottom + (2 * y - 15) * fitted_zoom) / 2};
}

class Pixels : public testing::Test {
 protected:
  void start_with(const std::string& body) {
    start = "canvas 16 16\npal bg #000\npal ink #f00\ncolor  ink\n" + body;
    editor.call("doc_set", {{"text", start}});
    editor.call("view_fit");
    editor.settle();
  }

  testing::AssertionResult source_holds(const std::string& text) {
    // Looks for a part of the text, so callers end it with a newline: "thickness 1" alone would
    // also match "thickness 10".
    if (eventually([&] { return editor.source().find(text) != std::string::npos; }))
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << editor.source();
  }

  testing::AssertionResult one_undo_restores() {
    // Works only if everything since `start_with` was one step, as the comparison is with the
    // whole text loaded there.
    screen.keys("ctrl+z");
    return editor.source_becomes(start);
  }

  // Drags on and on, letting each step reach the document. The `lead` first is too short to change
  // anything.
  void drag_slowly(Point from, Point step, Point lead = {0, 0}) {
    screen.press(from);
    if (lead.x != 0 || lead.y != 0) screen.move({from.x + lead.x, from.y + lead.y});
    for (int i = 1; i <= 3; ++i) {
      const std::string before = editor.source();
      screen.move({from.x + lead.x + i * step.x, from.y + lead.y + i * step.y});
      // Waiting here keeps the moves from merging into one. It also means that a step must be
      // large enough to change the value each of the three times.
      EXPECT_TRUE(eventually([&] { return editor.source() != before; }));
    }
    screen.release();
  }

  // The file saved opens again to the same lines, none of which has a problem.
  testing::AssertionResult reopens_unchanged() {
    const std::string saved = editor.source();
    const std::string path = (editor.folder / "saved.pxop").string();
    // Overwriting is needed because a test may come here more than once. The new document in
    // between makes sure that what is compared comes from the file.
    editor.call("doc_save", {{"path", path}, {"overwrite", true}});
    editor.call("doc_new", {{"kind", "pixels"}, {"force", true}});
    editor.call("doc_open", {{"path", path}});
    const std::string problems = editor.call("doc_check");
    if (editor.source() == saved && problems == "No problems.") return testing::AssertionSuccess();
    return testing::AssertionFailure() << editor.source() << problems;
  }

  bool turns_red(Point at) {
    return eventually([&] { return screen.pixel(at) == red; });
  }

  std::string start;
  Editor editor;
  VirtualScreen& screen = editor.screen;
};

TEST_F(Pixels, ADragWithEachToolDrawsOneOpThatOneUndoTakesBack) {
  start_with("");
  // All go from cell (5, 5) to (8, 6). Shapes store a size that counts both ends, 8 - 5 + 1 = 4 by
  // 6 - 5 + 1 = 2, while a line stores its end points. The brush fills in the cells that the
  // pointer jumped over, and the flood keeps just the cell pressed.
  const std::pair<std::string, std::string> strokes[] = {{"b", "pixel 5 5 6 5 7 6 8 6"},
                                                         {"l", "line 5 5 8 6"},
                                                         {"r", "rect 5 5 4 2"},
                                                         {"t", "fillrect 5 5 4 2"},
                                                         {"e", "ellipse 5 5 4 2"},
                                                         {"o", "fillellipse 5 5 4 2"},
                                                         {"f", "flood 5 5"}};
  for (const auto& [key, op] : strokes) {
    screen.keys(key);
    editor.settle();
    screen.press(cell(5, 5));
    // Seeing the press drawn before moving keeps the two apart. Nine pixels off the middle is
    // still inside the cell, which reaches 16 each way.
    ASSERT_TRUE(turns_red({cell(5, 5).x - 9, cell(5, 5).y + 9}));  // Clear of a line's handle.
    screen.move(cell(8, 6));
    screen.release();
    ASSERT_TRUE(editor.source_becomes(start + op + "\n"));
    ASSERT_TRUE(one_undo_restores());
  }
}

TEST_F(Pixels, ShapesAndVerticesAreDraggedAndAnAgentsEditEndsADrag) {
  start_with("poly  2 2 10 2 10 10\n");
  screen.drag(cell(6, 6), cell(7, 8));
  // Cell (6, 6) lies on the closing edge from (10, 10) to (2, 2), and dragging it by (1, 2) shifts
  // all three vertices.
  ASSERT_TRUE(source_holds("poly 3 4 11 4 11 12\n"));
  ASSERT_TRUE(one_undo_restores());
  screen.drag(cell(10, 2), cell(12, 1));
  ASSERT_TRUE(source_holds("poly 2 2 12 1 10 10\n"));
  ASSERT_TRUE(one_undo_restores());
  screen.xdotool({"keydown", "alt"});
  screen.drag(cell(6, 2), cell(6, 5));
  // With alt held, the edge from (2, 2) to (10, 2) gets a new vertex, placed between those two in
  // the list.
  ASSERT_TRUE(source_holds("poly 2 2 6 5 10 2 10 10\n"));
  screen.xdotool({"keyup", "alt"});
  ASSERT_TRUE(one_undo_restores());

  editor.call("tool_set", {{"tool", "line"}});
  screen.press(cell(0, 12));
  ASSERT_TRUE(source_holds("line 0 12 0 12\n"));
  editor.call("op_insert", {{"line", 6}, {"text", "line 1 1 2 2"}});
  screen.move(cell(9, 14));
  screen.release();
  editor.settle();
  EXPECT_EQ(editor.source(), start + "line 1 1 2 2\nline 0 12 0 12\n");
}

TEST_F(Pixels, SpacePansWithoutDrawingAndTheWheelKeepsItsCell) {
  start_with("pixel 2 2\n");
  // With the brush chosen, the drag below would paint if space did not turn it into a pan.
  screen.keys("b");
  screen.xdotool({"keydown", "space"});
  screen.drag(cell(8, 8), cell(11, 9));
  // The pan is three cells right and one down, so the pixel at (2, 2) now shows where (5, 3) was.
  EXPECT_TRUE(turns_red(cell(5, 3)));
  screen.xdotool({"keyup", "space"});
  screen.click(cell(5, 3), Mouse::wheel_up);
  // Twenty pixels off the middle is outside a cell of 32, so red at both corners shows that the
  // cell has grown and is still under the pointer.
  EXPECT_TRUE(turns_red({cell(5, 3).x + 20, cell(5, 3).y + 20}));
  EXPECT_TRUE(turns_red({cell(5, 3).x - 20, cell(5, 3).y - 20}));
  EXPECT_EQ(editor.source(), start);
}

TEST_F(Pixels, AClickOnThePreviewCentresTheCanvasThere) {
  start_with("pixel 2 2\n");
  editor.call("view_preview", {{"zoom", 4}, {"backdrop", "dark"}});
  editor.settle();
  const Point view_centre{(layout::view.left + layout::view.right) / 2,
                          (layout::view.top + layout::view.bottom) / 2};
  ASSERT_NE(screen.pixel(view_centre), red);
  // At zoom 4, cell (2, 2) begins 8 pixels from the preview's corner, and 2 more reach its middle.
  screen.click({preview_corner.x + 2 * 4 + 2, preview_corner.y + 2 * 4 + 2});
  EXPECT_TRUE(turns_red(view_centre));
  EXPECT_EQ(editor.source(), start);
}

TEST_F(Pixels, ATypedNumberStopsWhereTheLineStillReadsBack) {
  start_with("line 1 1 4 4\n");
  screen.click(layout::op_line(4));
  editor.settle();
  screen.click(first_field);
  // The field takes the keys once its focus shows.
  ASSERT_TRUE(eventually([&] {
    return screen.shows(
        0x4a6ab0, {first_field.x - 40, first_field.y - 14, first_field.x + 40, first_field.y + 14});
  }));
  screen.type("70000");
  screen.keys("Return");
  // The typed 70000 is brought down to 65536, and the other three numbers stay.
  ASSERT_TRUE(source_holds("line 65536 1 4 4\n"));
  ASSERT_TRUE(reopens_unchanged());
}

TEST_F(Pixels, ASlowDragOfANumberAColourOrAnSdfSettingIsOneStep) {
  start_with("thickness 9\npal glass #3366cc80\n");
  screen.click(layout::op_line(4));
  editor.settle();
  drag_slowly(first_field, {-20, 0});
  ASSERT_TRUE(source_holds("thickness 1\n"));
  ASSERT_TRUE(one_undo_restores());
  // Reopening is to be tried on the changed text, which the undo has just taken away.
  editor.call("edit_redo");
  ASSERT_TRUE(reopens_unchanged());

  start_with("thickness 9\npal glass #3366cc80\n");
  screen.click(layout::op_line(5));
  editor.settle();
  screen.click(colour_button);
  ASSERT_TRUE(eventually([&] { return screen.shows(0x1a1c22, {1170, 200, 1420, 220}); }));
  drag_slowly(alpha_bar, {0, 40});
  // Alpha goes from 80 to 00 while the colour's other digits stay.
  ASSERT_TRUE(source_holds("pal glass #3366cc00\n"));
  screen.keys("Escape");
  ASSERT_TRUE(one_undo_restores());
  editor.call("edit_redo");
  ASSERT_TRUE(reopens_unchanged());

  start_with("sdf padding  300 upscale 1\n");
  editor.call("view_sdf", {{"zoom", 1}});
  editor.settle();
  screen.click(sdf_section);
  editor.settle();
  // Opening the settings must not rewrite the line: its doubled space is still there.
  ASSERT_EQ(editor.source(), start);
  // The undo step comes with the drag's first change, whenever that comes.
  drag_slowly(upscale_field, {10, 0}, {4, 0});
  // From 1 to 4, the default, which the line leaves out.
  ASSERT_TRUE(source_holds("sdf padding 300\n"));
  // The lead of 4 pixels changes nothing, then each 10 add one: 2, 3, 4. Undo has to bring back
  // the doubled space and the written upscale too.
  ASSERT_TRUE(one_undo_restores());
  editor.call("edit_redo");
  ASSERT_TRUE(reopens_unchanged());
}

TEST_F(Pixels, AnUndoEndsAStrokeAndAnAgentsEditStartsANewStepOfAFieldsDrag) {
  start_with("pixel 1 1\n");
  screen.keys("b");
  editor.settle();
  screen.press(cell(5, 5));
  screen.move(cell(7, 5));
  ASSERT_TRUE(source_holds("pixel 5 5 6 5 7 5\n"));
  // The button is still down: undo takes back the unfinished stroke, and the move to (9, 9) that
  // follows must not draw.
  screen.keys("ctrl+z");
  ASSERT_TRUE(editor.source_becomes(start));
  screen.move(cell(9, 9));
  screen.release();
  editor.settle();
  EXPECT_EQ(editor.source(), start);

  start_with("thickness 9\nsdf upscale 1\n");
  screen.keys("v");
  screen.click(layout::op_line(4));
  // An agent's call can overtake the click on a loaded machine.
  editor.settle();
  editor.call("view_sdf", {{"zoom", 1}});
  editor.settle();
  // The agent's edit changes no line's place, so the drag goes on at its line.
  const auto edit_within_a_drag = [&](Point field, Point step, const std::string& agents_colour) {
    const std::string before = editor.source();
    screen.press(field);
    screen.move({field.x + step.x, field.y + step.y});
    EXPECT_TRUE(eventually([&] { return editor.source() != before; }));
    editor.call("palette_set", {{"name", "ink"}, {"color", agents_colour}});
    const std::string agents = editor.source();
    screen.move({field.x + 2 * step.x, field.y + 2 * step.y});
    EXPECT_TRUE(eventually([&] { return editor.source() != agents; }));
    screen.release();
    screen.keys("ctrl+z");
    EXPECT_TRUE(editor.source_becomes(agents));
  };
  edit_within_a_drag(first_field, {-20, 0}, "#00ff00");
  screen.click(sdf_section);  // Opens the sdf line's settings.
  editor.settle();
  // The colour differs from the one in the first call, so the palette change alters the text this
  // time too.
  edit_within_a_drag(upscale_field, {10, 0}, "#0000ff");
  EXPECT_THAT(editor.source(), testing::HasSubstr("pal ink #0000ff\n"));
}

}  // namespace
}  // namespace quorvane::test
