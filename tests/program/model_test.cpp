// The mesh and creature workspaces, under real drags and clicks.
#include <gmock/gmock.h>

#include "support/editor.h"

namespace quorvane::test {
namespace {

using layout::op_line;

// Drives a running editor through pointer input and commands, then checks the source text, the
// status line or single pixels. The fixture loads a text into a workspace; tests click or drag at
// fixed window coordinates and wait for the expected text, because input takes a while to reach
// the document. Undo shows how edits were grouped: the text that one undo brings back tells where
// a step began. The points depend on the window's layout, so a moved panel or menu item needs its
// points moved too.
constexpr Point view_centre{750, 396};

constexpr Point moved(Point from, int right, int down = 0) {
  return {from.x + right, from.y + down};
}

class Model : public testing::Test {
 protected:
  void start(const std::string& workspace, const std::string& text) {
    editor.call("app_workspace", {{"workspace", workspace}});
    editor.call("doc_set", {{"text", text}});
    editor.settle();
  }

  // In several moves, each of which takes a frame of its own.
  void drag_slowly(Point from, int right) {
    // Offsets are counted from the press, not from the previous move, so integer division loses
    // nothing overall: 50 gives 10, 20, 30, 40 and 50.
    screen.press(from);
    for (int part = 1; part <= 5; ++part) {
      screen.move(moved(from, right * part / 5));
      editor.call("app_status");
    }
    screen.release();
  }

  void undo_gives(const std::string& text) {
    // Input still on its way has to land first, or the undo would take back an earlier step than
    // the one meant.
    editor.settle();
    editor.call("edit_undo");
    EXPECT_EQ(editor.source(), text);
  }

  // Waits for the menu to open under the pointer first.
  void click_item(Point at) {
    // The assertion leaves only this helper when it fails, and the test goes on. The point must
    // lie on the item's plain background, since a letter there would have another colour.
    ASSERT_TRUE(eventually([&] { return screen.pixel(at) == menu_colour; }));
    screen.click(at);
  }

  static constexpr std::uint32_t menu_colour = 0x1a1c22;
  Editor editor;
  // Bound to a member of `editor`, which therefore has to be declared first.
  VirtualScreen& screen = editor.screen;
};

TEST_F(Model, BothViewsOrbitPanZoomAndReset) {
  for (const char* workspace : {"mesh", "creature"}) {
    SCOPED_TRACE(workspace);
    editor.call("app_workspace", {{"workspace", workspace}});
    editor.settle();
    screen.drag({450, 200}, {550, 225});
    // From yaw 35, pitch 25, a drag of 100 right and 25 down turns 0.4 degrees a pixel: yaw 35 -
    // 40 wraps to 355, and pitch becomes 25 + 10 = 35. The space after "zoom 1" keeps 1.15 from
    // matching.
    EXPECT_TRUE(editor.reports("app_status", "yaw 355 pitch 35 zoom 1 "));
    screen.drag({450, 200}, {400, 200}, Mouse::right);
    screen.click({400, 250}, Mouse::wheel_up);
    // The secondary button orbits as well: 50 pixels left add 20 degrees, and 355 + 20 wraps to
    // 15.
    EXPECT_TRUE(editor.reports("app_status", "yaw 15 pitch 35 zoom 1.15 "));

    constexpr std::uint32_t background = 0x1d1f26;
    // The model must cover the centre beforehand, or finding background there after the pan would
    // prove nothing.
    ASSERT_NE(screen.pixel(view_centre), background);
    screen.xdotool({"keydown", "shift"});
    screen.drag({360, 300}, {1100, 300});
    EXPECT_TRUE(eventually([&] { return screen.pixel(view_centre) == background; }));
    screen.xdotool({"keyup", "shift"});
    EXPECT_TRUE(editor.reports("app_status", "yaw 15 pitch 35 zoom 1.15 "));

    // On a busy machine two clicks may be handled too far apart to make a double click.
    EXPECT_TRUE(eventually([&] {
      // Repeating the double click on every try does no harm, as resetting a view that is already
      // reset changes nothing.
      screen.xdotool({"mousemove", "400", "200", "click", "--repeat", "2", "--delay", "20", "1"});
      return editor.call("app_status").find("yaw 35 pitch 25 zoom 1 ") != std::string::npos;
    }));
  }
}

TEST_F(Model, AModelIsBuiltFromTheToolbarAndTheRightClickMenu) {
  start("mesh", "mxop 1\n");
  screen.click({700, 45});  // + Structure
  click_item({770, 76});    // New group
  ASSERT_TRUE(editor.source_becomes("mxop 1\ngroup part {\n}\n"));
  screen.click({600, 200}, Mouse::right);
  click_item({680, 242});  // Shape
  click_item({820, 242});  // Box
  ASSERT_TRUE(editor.source_becomes("mxop 1\ngroup part {\n  box 1 1 1 chamfer 0.05\n}\n"));
  // The box was a step of its own, so the group added before it stays.
  undo_gives("mxop 1\ngroup part {\n}\n");
}

TEST_F(Model, EachDragOfAFieldIsOneUndoStepAndSoIsACommandWithinIt) {
  constexpr Point height{1305, 155};
  start("mesh", "cylinder 0.25 1\n");
  screen.click(op_line(0));
  editor.settle();
  drag_slowly(height, 50);
  drag_slowly(height, 50);
  // A pixel is worth 0.01, so 50 pixels add 0.5 per drag: 1, 1.5, 2. Though a drag comes in five
  // moves, one undo takes back all of it.
  ASSERT_TRUE(editor.source_becomes("cylinder 0.25 2\n"));
  undo_gives("cylinder 0.25 1.5\n");
  undo_gives("cylinder 0.25 1\n");

  screen.press(height);
  screen.move(moved(height, 20));
  // The first half of the drag must be in the document before the command replaces the line.
  ASSERT_TRUE(editor.source_becomes("cylinder 0.25 1.2\n"));
  editor.call("op_replace", {{"line", 1}, {"text", "cylinder 3 1.2"}});
  screen.move(moved(height, 40));
  screen.release();
  // The drag goes on from the replaced line: the command's 3 stays, and 20 more pixels take 1.2 to
  // 1.4. The undos below part the drag's second half from the command.
  ASSERT_TRUE(editor.source_becomes("cylinder 3 1.4\n"));
  undo_gives("cylinder 3 1.2\n");
  undo_gives("cylinder 0.25 1.2\n");
}

TEST_F(Model, ParametersAndMaterialsAreDraggedWithNothingSelected) {
  constexpr Point parameter{1282, 163};
  constexpr Point colour{1192, 213};
  constexpr Point rough{1210, 238};
  const std::string text = "param size 1 0.5 2 0.25\nbox $size 1 1\n";
  start("mesh", text);
  drag_slowly(parameter, 40);
  // The new value is two steps of 0.25 above 1 and still between 0.5 and 2.
  ASSERT_TRUE(editor.source_becomes("param size 1.5 0.5 2 0.25\nbox $size 1 1\n"));
  undo_gives(text);

  screen.click(colour);
  ASSERT_TRUE(eventually([&] { return screen.pixel({1175, 300}) == menu_colour; }));
  drag_slowly({1200, 300}, 100);
  screen.click({1300, 700});
  editor.settle();
  // The text had no material line, so the drag adds one at the top. Its exact colour is left open.
  EXPECT_THAT(editor.source(), testing::StartsWith("mat default #"));
  undo_gives(text);

  start("mesh", "mat a #ffffff\n" + text);
  drag_slowly(rough, -20);
  drag_slowly(rough, -20);
  // The line starts without a roughness. Each drag of 20 pixels left takes off 0.2, leaving 0.6
  // and then 0.4, as two undo steps.
  ASSERT_TRUE(editor.source_becomes("mat a #ffffff rough 0.4\n" + text));
  undo_gives("mat a #ffffff rough 0.6\n" + text);
  undo_gives("mat a #ffffff\n" + text);
}

TEST_F(Model, NoControlWritesOverAParameter) {
  constexpr Point axis_x{1224, 207};
  constexpr Point rough{1210, 352};
  const std::string text = "param r 0.5\ncylinder $r 1\nmat a #fff rough $r\n";
  start("mesh", text);
  screen.click(op_line(1));
  // Makes sure the cylinder is selected before its controls are tried; otherwise an unchanged text
  // would say little.
  EXPECT_TRUE(editor.reports("app_status", "Selected: line 2"));
  screen.click(axis_x);
  drag_slowly(rough, 30);
  editor.settle();
  EXPECT_EQ(editor.source(), text);
}

TEST_F(Model, TheTextureMenuOffersTheRegionsOfTheAtlas) {
  // The atlas has to be in the editor's folder before the document that names it is loaded.
  write_text(editor.folder / "atlas.pxop",
             "pxop 1\ncanvas 16 16\nregion skin 0 0 8 16\nregion cloth 8 0 8 16\n");
  start("mesh", "texture atlas.pxop\nbox 1 1 1\n");
  screen.click({620, 45});  // + Texture
  // Without the atlas "Planar map" is a plain item; once it is read, a list of its regions.
  ASSERT_TRUE(eventually([&] {
    // Two different points make the pointer move on every try, even when it already rests on the
    // item.
    screen.move({630, 120});
    screen.move({630, 126});  // Planar map
    return screen.pixel({900, 150}) == menu_colour;
  }));
  click_item({800, 184});  // cloth
  ASSERT_TRUE(editor.source_becomes("texture atlas.pxop\nbox 1 1 1\nuv planar cloth\n"));
}

TEST_F(Model, SelectingALineBeyondAFieldsBoundsLeavesItAsItIs) {
  const std::string text = "sphere 1 segments 64\n";
  start("mesh", text);
  screen.click(op_line(0));
  EXPECT_TRUE(editor.reports("app_status", "Selected: line 1"));
  editor.settle();
  EXPECT_EQ(editor.source(), text);
  editor.call("edit_undo");  // What the document held before it: no step was pushed since.
  // This also catches a step pushed without a change of text, since undoing that would give the
  // same text again.
  EXPECT_NE(editor.source(), text);
}

TEST_F(Model, ABoneIsSelectedInTheViewAndByItsMirroredRow) {
  start("creature", "bone root from 0 0 0 to 0 2 0\nbone arm.L root from 0 2 0 to 1 2 0\nmirror\n");
  // The creature's view has no menu: the secondary button only orbits.
  screen.click(view_centre, Mouse::right);
  // Gives the editor time to handle the click. Waiting for a menu to be absent would succeed at
  // once, before one could open.
  editor.call("app_status");
  EXPECT_NE(screen.pixel(moved(view_centre, 40, 12)), menu_colour);
  screen.click(view_centre);
  EXPECT_TRUE(editor.reports("app_status", "line 1: bone root"));
  EXPECT_TRUE(eventually([&] { return screen.pixel(view_centre) == 0x8ab4ff; }));
  screen.click({1220, 196});  // arm.R
  // The mirrored bone has no line of its own in the text, so its row leads to the line of arm.L.
  EXPECT_TRUE(editor.reports("app_status", "line 2: bone arm.L"));
}

}  // namespace
}  // namespace quorvane::test
