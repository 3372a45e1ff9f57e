// The start screen under real clicks: its tiles react to the pointer and open their examples,
// asking first when that would lose work.
#include <builtin/files.h>

#include "support/editor.h"

namespace quorvane::test {
namespace {

constexpr Point file_menu{23, 14};
constexpr Point examples_item{60, 91};

// The top left corners of a few tiles, which are 140 points square.
constexpr Point ability_icon{270, 188};
constexpr Point chest{270, 374};
constexpr Point chiptune{196, 710};

constexpr std::uint32_t tile_colour = 0x16181d;
constexpr std::uint32_t hovered_tile_colour = 0x23283a;

// Beside the thumbnail, and the middle of the tile.
constexpr Point fill_of(Point tile) { return {tile.x + 6, tile.y + 70}; }
constexpr Point middle_of(Point tile) { return {tile.x + 70, tile.y + 70}; }

std::string example(std::string_view name) {
  return std::string(builtin::file("examples/" + std::string(name)));
}

class StartScreen : public testing::Test {
 protected:
  // An agent's call closes the start screen, so it is opened again from the File menu.
  void show_examples() {
    screen.click(file_menu);
    screen.click(examples_item);
    ASSERT_TRUE(shows_tiles());
  }
  bool shows_tiles() {
    return eventually([&] { return screen.pixel(fill_of(ability_icon)) == tile_colour; });
  }
  bool has_window(std::string_view title) {
    return eventually([&] { return !screen.windows(title).empty(); });
  }

  Editor editor;
  VirtualScreen& screen = editor.screen;
};

TEST_F(StartScreen, ATileLightsUnderThePointerAndOpensItsExampleUnderItsName) {
  show_examples();
  screen.move(middle_of(chest));
  EXPECT_TRUE(eventually([&] { return screen.pixel(fill_of(chest)) == hovered_tile_colour; }));
  EXPECT_EQ(screen.pixel(fill_of(ability_icon)), tile_colour);

  screen.click(middle_of(chest));
  EXPECT_TRUE(has_window("chest.mxop — Quorvane"));
  EXPECT_TRUE(editor.source_becomes(example("chest.mxop")));
  EXPECT_TRUE(editor.reports("app_status", "untitled (not saved yet)"));
}

TEST_F(StartScreen, UnsavedWorkIsAskedAboutAndCancellingKeepsItAndThePage) {
  editor.call("app_workspace", {{"workspace", "sound"}});
  editor.call("doc_set", {{"text", "tone 440 0.2\n"}});
  const auto open_chiptune = [&] {
    show_examples();
    screen.click(middle_of(chiptune));
    ASSERT_TRUE(has_window("Unsaved changes"));
    screen.focus(screen.windows("Unsaved changes").at(0));
  };

  open_chiptune();
  screen.keys("Escape");
  EXPECT_TRUE(eventually([&] { return screen.windows("Unsaved changes").empty(); }));
  editor.settle();
  EXPECT_TRUE(shows_tiles());
  EXPECT_TRUE(editor.source_becomes("tone 440 0.2\n"));

  open_chiptune();
  screen.keys("Return");
  EXPECT_TRUE(has_window("chiptune.sxop — Quorvane"));
  EXPECT_TRUE(editor.source_becomes(example("chiptune.sxop")));
}

TEST_F(StartScreen, EscapeLeavesIt) {
  show_examples();
  screen.keys("Escape");
  EXPECT_TRUE(eventually([&] { return screen.pixel(fill_of(ability_icon)) != tile_colour; }));
}

}  // namespace
}  // namespace quorvane::test
