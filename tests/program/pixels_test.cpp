// The pixel workspace under a real pointer.
#include <gmock/gmock.h>

#include "support/editor.h"

namespace quorvane::test {
namespace {

constexpr int fitted_zoom = 32;
constexpr std::uint32_t red = 0xff0000;

constexpr Point first_field{1220, 184};
constexpr Point colour_button{1190, 184};
constexpr Point alpha_bar{1396, 300};
constexpr Point sdf_section{600, 297};
constexpr Point upscale_field{820, 373};

// The middle of a cell of the fitted 16 × 16 picture.
constexpr Point cell(int x, int y) {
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
    if (eventually([&] { return editor.source().find(text) != std::string::npos; }))
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << editor.source();
  }

  testing::AssertionResult one_undo_restores() {
    screen.keys("ctrl+z");
    return editor.source_becomes(start);
  }

  // Drags on and on, letting each step reach the document.
  void drag_slowly(Point from, Point step) {
    screen.press(from);
    for (int i = 1; i <= 3; ++i) {
      const std::string before = editor.source();
      screen.move({from.x + i * step.x, from.y + i * step.y});
      EXPECT_TRUE(eventually([&] { return editor.source() != before; }));
    }
    screen.release();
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
  ASSERT_TRUE(source_holds("poly 3 4 11 4 11 12\n"));
  ASSERT_TRUE(one_undo_restores());
  screen.drag(cell(10, 2), cell(12, 1));
  ASSERT_TRUE(source_holds("poly 2 2 12 1 10 10\n"));
  ASSERT_TRUE(one_undo_restores());
  screen.xdotool({"keydown", "alt"});
  screen.drag(cell(6, 2), cell(6, 5));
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
  screen.keys("b");
  screen.xdotool({"keydown", "space"});
  screen.drag(cell(8, 8), cell(11, 9));
  EXPECT_TRUE(turns_red(cell(5, 3)));
  screen.xdotool({"keyup", "space"});
  screen.click(cell(5, 3), Mouse::wheel_up);
  EXPECT_TRUE(turns_red({cell(5, 3).x + 20, cell(5, 3).y + 20}));
  EXPECT_TRUE(turns_red({cell(5, 3).x - 20, cell(5, 3).y - 20}));
  EXPECT_EQ(editor.source(), start);
}

TEST_F(Pixels, ASlowDragOfANumberAColourOrAnSdfSettingIsOneStep) {
  start_with("thickness 9\npal glass #3366cc80\n");
  screen.click(layout::op_line(4));
  editor.settle();
  drag_slowly(first_field, {-20, 0});
  ASSERT_TRUE(source_holds("thickness 1\n"));
  ASSERT_TRUE(one_undo_restores());

  screen.click(layout::op_line(5));
  editor.settle();
  screen.click(colour_button);
  ASSERT_TRUE(eventually([&] { return screen.shows(0x1a1c22, {1170, 200, 1420, 220}); }));
  drag_slowly(alpha_bar, {0, 40});
  ASSERT_TRUE(source_holds("pal glass #3366cc00\n"));
  screen.keys("Escape");
  ASSERT_TRUE(one_undo_restores());

  start_with("sdf padding  300 upscale 1\n");
  editor.call("view_sdf", {{"zoom", 1}});
  editor.settle();
  screen.click(sdf_section);
  editor.settle();
  ASSERT_EQ(editor.source(), start);
  drag_slowly(upscale_field, {10, 0});
  ASSERT_TRUE(source_holds("sdf padding 300\n"));
  ASSERT_TRUE(one_undo_restores());
}

}  // namespace
}  // namespace quorvane::test
