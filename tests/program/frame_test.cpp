// The frame that all workspaces share, under real keys and clicks.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>

#include "support/editor.h"

namespace quorvane::test {
namespace {

using layout::op_line;

// Places are in pixels of the virtual screen: x and y for a point; left, top, right and bottom for
// a box. They repeat the editor's layout, so moving a control there means changing it here.
constexpr Point source_tab{79, 78};
constexpr Point duplicate_button{128, 687};
constexpr Point final_button{307, 687};
constexpr Point add_line_field{140, 713};
constexpr Point line_editor{1400, 103};
constexpr Point clear_button{1408, 747};
constexpr Box log_area{0, 762, 1400, 866};
constexpr Box error_count{64, 736, 200, 758};
constexpr int check_box_x = 27;
constexpr int track_x = 320;

// Colours are written as 0xRRGGBB and compared exactly, so a change of theme has to be repeated
// here.
constexpr std::uint32_t selected_row = 0x23283a;
constexpr std::uint32_t pointer_green = 0x4cd964;
constexpr std::uint32_t popup_colour = 0x1a1c22;

// Thin letters never reach their full colour, so they are told by their hue.
bool has_warm_text(const VirtualScreen& screen, Box box) {
  // Warm means that red exceeds blue by more than 80. 0xc06040 has red 192 and blue 64, and 192 >
  // 144, so it counts; a grey, with red equal to blue, never does. Green is ignored.
  return std::ranges::any_of(screen.pixels(box), [](std::uint32_t colour) {
    return (colour >> 16) > (colour & 0xff) + 80;
  });
}

class Frame : public testing::Test {
 protected:
  // Leaves each test with the mesh workspace open, three known lines in it and the screen settled,
  // so that the first click meets a finished frame.
  Frame() {
    editor.call("app_workspace", {{"workspace", "mesh"}});
    editor.call("doc_set", {{"text", start}});
    editor.settle();
  }

  // Polls, since a frame is drawn some time after the input that causes it.
  bool comes_to_show(std::uint32_t colour, Point at) {
    return eventually([&] { return screen.pixel(at) == colour; });
  }

  const std::string start = "box 1 1 1\nsphere 1\ncone 1 2\n";
  Editor editor;
  // Declared after editor because it refers to that editor's screen.
  VirtualScreen& screen = editor.screen;
};

TEST_F(Frame, LinesAreSelectedMovedTurnedOffAddedAndDeleted) {
  screen.click(op_line(0));
  // Down goes from the box to the sphere, and the first alt+Down moves the sphere to the end. The
  // second has nowhere to move it and must change nothing.
  screen.keys("Down alt+Down alt+Down");
  ASSERT_TRUE(editor.source_becomes("box 1 1 1\ncone 1 2\nsphere 1\n"));
  screen.click({check_box_x, op_line(0).y});
  // It is the sphere that gets duplicated: clicking the check box of the first line turned that
  // line off without selecting it.
  screen.click(duplicate_button);
  ASSERT_TRUE(editor.source_becomes("~ box 1 1 1\ncone 1 2\nsphere 1\nsphere 1\n"));
  // From the new copy, two steps up reach the cone, which is deleted. The added lines then land in
  // its place, and the last, empty Return adds none.
  screen.keys("Up Up Delete");
  screen.click(add_line_field);
  screen.type("# one\n# two\n\n");
  ASSERT_TRUE(editor.source_becomes("~ box 1 1 1\n# one\n# two\nsphere 1\nsphere 1\n"));
  // Six steps: the move, the turning off, the duplicate, the deletion and the two added lines. The
  // alt+Down that moved nothing must not have made a step of its own.
  screen.keys("ctrl+z ctrl+z ctrl+z ctrl+z ctrl+z ctrl+z");
  EXPECT_TRUE(editor.source_becomes(start));
}

TEST_F(Frame, ThePointerFollowsADragAlongItsTrackAndShiftWithTheArrows) {
  const auto marker = [](int line) { return Point{track_x + 2, op_line(line).y}; };
  // The drag ends at x = 100, well off the track, so only its height decides the line.
  screen.drag(marker(0), {100, op_line(1).y});
  EXPECT_TRUE(comes_to_show(pointer_green, marker(1)));
  screen.keys("shift+Up");
  EXPECT_TRUE(comes_to_show(pointer_green, marker(0)));
  screen.click(final_button);
  editor.settle();
  // Read once after settling: waiting for a colour to be absent could succeed before the click has
  // taken effect.
  EXPECT_NE(screen.pixel(marker(0)), pointer_green);
}

TEST_F(Frame, ASelectionFarDownALongListScrollsIntoView) {
  std::string text;
  for (int i = 0; i < 50000; ++i) text += fmt::format("# {}\n", i);
  editor.call("doc_set", {{"text", text}});
  editor.call("op_select", {{"line", 40000}});
  // The strip is narrow but 80 pixels high, so the selected row must come into the middle of the
  // list without its exact place being fixed.
  EXPECT_TRUE(eventually([&] { return screen.shows(selected_row, {250, 350, 251, 430}); }));
}

TEST_F(Frame, TypingInTheSourceIsOneUndoStepAndKeepsEveryCharacter) {
  // Mixes percent and number signs with characters of several UTF-8 lengths: the emoji takes four
  // bytes, the private-use character three and the Cyrillic letter two.
  const std::string text = "# 100% ## \U0001F600 \uE000 я\n";
  editor.call("doc_set", {{"text", text}});
  screen.click(source_tab);
  screen.click({200, 500});
  screen.type("box\t1 1 1\n# end");
  screen.keys("Escape");
  // The last line was typed without a line break, and the source gains one.
  ASSERT_TRUE(editor.source_becomes(text + "box\t1 1 1\n# end\n"));
  // A single undo must take back both typed lines together and leave the earlier text whole.
  screen.keys("ctrl+z");
  EXPECT_TRUE(editor.source_becomes(text));
}

TEST_F(Frame, AnAgentsEditSurvivesAFocusedSourceField) {
  screen.click(source_tab);
  screen.click({200, 500});
  screen.type("# a");
  // The typed text must have reached the document before the agent edits it, or the two changes
  // would race.
  ASSERT_TRUE(editor.source_becomes(start + "# a\n"));
  editor.call("op_replace", {{"line", 1}, {"text", "box 2 2 2"}});
  // Ending in "# ab" shows that the field took in the agent's edit and kept its caret, and that
  // its older text was not written back over the new first line.
  screen.type("b");
  EXPECT_TRUE(editor.source_becomes("box 2 2 2\nsphere 1\ncone 1 2\n# ab\n"));
}

TEST_F(Frame, TheLineEditorWritesOnlyToTheLineItWasFilledFrom) {
  // Tools count lines from 1, while op_line counts from 0. Settling after the selection gives the
  // line editor time to fill before the click.
  const auto edit_first_line = [&](const std::string& typed) {
    editor.call("op_select", {{"line", 1}});
    editor.settle();
    screen.click(line_editor);
    screen.type(typed);
    editor.settle();
  };
  edit_first_line(" # mine");
  editor.call("op_select", {{"line", 3}});
  screen.keys("Tab");
  ASSERT_TRUE(editor.source_becomes("box 1 1 1 # mine\nsphere 1\ncone 1 2\n"));
  EXPECT_FALSE(has_warm_text(screen, log_area));

  edit_first_line(" too");
  // The line changes under the typed text, so Return must be refused with an error in the log, and
  // the agent's version stays.
  editor.call("op_replace", {{"line", 1}, {"text", "box 3 3 3"}});
  screen.keys("Return");
  EXPECT_TRUE(eventually([&] { return has_warm_text(screen, log_area); }));
  EXPECT_EQ(editor.source(), "box 3 3 3\nsphere 1\ncone 1 2\n");

  // Another file whose first line reads the same.
  write_text(editor.folder / "other.mxop", "box 3 3 3\n");
  // Emptying the log makes any warm text seen afterwards a new error, not the one from before.
  screen.click(clear_button);
  edit_first_line(" again");
  // Comparing the line's text alone would let this write through, as both files begin with the
  // same words.
  editor.call("doc_open", {{"path", (editor.folder / "other.mxop").string()}, {"force", true}});
  screen.keys("Return");
  EXPECT_TRUE(eventually([&] { return has_warm_text(screen, log_area); }));
  EXPECT_EQ(editor.source(), "box 3 3 3\n");
}

TEST_F(Frame, TheConsoleCompletesRunsAndRecallsWithoutLosingTheKeyboard) {
  // With a line selected in the list, a Delete or an arrow that escaped from the console would
  // change the document or the selection; the source below shows that the three lines survive.
  editor.call("op_select", {{"line", 2}});
  screen.click(layout::console_input);
  screen.type("op.");
  EXPECT_TRUE(comes_to_show(popup_colour, {1429, 720}));
  // Down and Up bring the highlight back to the first completion, and Tab takes it. The result
  // shows that it is the command that appends a line.
  screen.keys("Down Up Delete Tab");
  screen.type("\"# g0\"\n");
  ASSERT_TRUE(editor.source_becomes(start + "# g0\n"));
  // Up recalls the last command whole, argument included, and Return runs it again.
  screen.keys("Up Return");
  EXPECT_TRUE(editor.source_becomes(start + "# g0\n# g0\n"));
}

TEST_F(Frame, ExSuggestsTheExportsInNameOrder) {
  screen.click(layout::console_input);
  screen.type("ex");
  EXPECT_TRUE(comes_to_show(popup_colour, {1429, 720}));
  // export.glb, export.mxob, export.png: the highlight goes down twice and back once.
  screen.keys("Down Down Up Tab");
  // Typed with no space before it, so the completion must have left one after the command's name.
  screen.type("crate.mxob\n");
  EXPECT_TRUE(eventually([&] { return !read_text(editor.folder / "crate.mxob").empty(); }));
}

TEST_F(Frame, TheLogCountsErrorsAndFollowsOnlyFromTheBottom) {
  const auto run = [&](const std::string& line) {
    screen.click(layout::console_input);
    screen.type(line + " \n");
    editor.settle();
  };
  run("help");
  run("nonsense");
  EXPECT_TRUE(has_warm_text(screen, error_count));
  EXPECT_TRUE(has_warm_text(screen, log_area));

  // Scrolls back until the error is out of sight, which the check for warm text confirms.
  for (int i = 0; i < 3; ++i) screen.click({700, 800}, Mouse::wheel_up);
  editor.settle();
  const auto scrolled_back = screen.pixels(log_area);
  EXPECT_FALSE(has_warm_text(screen, log_area));
  run("nonsense");
  // Another error arrives while the log is scrolled back, and not one pixel may move: new lines
  // are followed only from the bottom.
  EXPECT_TRUE(screen.pixels(log_area) == scrolled_back);

  screen.click(clear_button);
  editor.settle();
  EXPECT_FALSE(has_warm_text(screen, layout::console));
}

TEST_F(Frame, WhileTypingCtrlZStaysWithTheFieldAndCtrlSStillSaves) {
  // Gives the document a step that ctrl+z could wrongly take back. The saved file must still end
  // in "# last" and must not hold the word left in the field.
  editor.call("op_append", {{"text", "# last"}});
  screen.click(add_line_field);
  screen.type("cube");
  screen.keys("ctrl+z");
  // The answer is prepared before the keys that bring up the dialog.
  editor.answer_file_dialog("typed.mxop");
  screen.keys("ctrl+s");
  EXPECT_TRUE(
      eventually([&] { return read_text(editor.folder / "typed.mxop") == start + "# last\n"; }));
}

TEST_F(Frame, EachReferenceKeepsItsTabAndItsScrollPosition) {
  constexpr Box pxop_tab{450, 236, 497, 246};
  constexpr Box sxop_tab{560, 236, 600, 246};
  constexpr Point txop_tab{636, 241};
  constexpr Box reference_text{445, 265, 980, 690};
  constexpr std::uint32_t selected_tab = 0x2a3550;
  editor.call("app_workspace", {{"workspace", "sound"}});
  editor.settle();
  screen.click({197, 14});
  screen.click({230, 45});
  // Opened from the sound workspace, the reference must start at the tab of that workspace's
  // language.
  ASSERT_TRUE(eventually([&] {
    return screen.shows(selected_tab, sxop_tab) && !screen.shows(selected_tab, pxop_tab);
  }));
  const auto top = screen.pixels(reference_text);
  for (int i = 0; i < 3; ++i) screen.click({700, 450}, Mouse::wheel_down);
  editor.settle();
  const auto scrolled = screen.pixels(reference_text);
  // Without this, a wheel that did nothing would let the last comparison pass while proving
  // nothing.
  ASSERT_NE(scrolled, top);
  screen.click(txop_tab);
  editor.settle();
  EXPECT_NE(screen.pixels(reference_text), scrolled);
  // Coming back must show the very same pixels as before, so the scroll position belongs to the
  // tab and is not reset.
  screen.click({sxop_tab.left + 20, 241});
  editor.settle();
  EXPECT_EQ(screen.pixels(reference_text), scrolled);
}

TEST_F(Frame, SaveAsAndOpenGoThroughTheirDialogs) {
  // The dot at the front of the title marks unsaved changes; it has to be gone once the file is
  // saved.
  EXPECT_EQ(screen.windows("● untitled.mxop — Quorvane 0.12.0").size(), 1);
  editor.answer_file_dialog("saved.mxop");
  screen.keys("ctrl+shift+s");
  ASSERT_TRUE(eventually([&] { return read_text(editor.folder / "saved.mxop") == start; }));
  EXPECT_TRUE(eventually([&] {
    return screen.windows("saved.mxop — Quorvane 0.12.0").size() == 1 &&
           screen.windows("●").empty();
  }));

  write_text(editor.folder / "other.pxop", "canvas 4 4\n");
  editor.answer_file_dialog("other.pxop");
  // Opens by way of the menu, where the save above went by keys. Everything is saved by now, so no
  // question about unsaved changes comes between.
  screen.click({23, 14});
  screen.click({60, 69});
  EXPECT_TRUE(editor.source_becomes("canvas 4 4\n"));
}

// No stand-in this time: the system's own dialogs come up, and keys go to them.
TEST(SystemDialogs, SaveAsAndOpenTakeWhatIsTypedIntoThem) {
  TemporaryFolder home;  // Where the dialogs keep their list of recent files.
  Editor editor({}, {{"HOME", home.path().string()}});
  VirtualScreen& screen = editor.screen;
  // Both dialogs have a field for the name, which their Ctrl+L shows and fills with the folder.
  const auto answer = [&](const char* title, const std::string& typed) {
    ASSERT_TRUE(eventually([&] { return !screen.windows(title).empty(); }));
    screen.focus(screen.windows(title).at(0));
    screen.keys("ctrl+l ctrl+a");
    screen.type(typed);
    // A list of completions may take a Return, so Return is pressed until the dialog is gone.
    ASSERT_TRUE(eventually([&] {
      // Looked up before each press, so that no further Return is sent once the dialog is seen to
      // be gone.
      if (screen.windows(title).empty()) return true;
      screen.keys("Return");
      return false;
    }));
  };
  editor.call("doc_set", {{"text", "canvas 2 2"}});
  screen.keys("ctrl+shift+s");
  answer("Save As", (editor.folder / "real.pxop").string());
  ASSERT_TRUE(eventually([&] { return read_text(editor.folder / "real.pxop") == "canvas 2 2\n"; }));

  write_text(editor.folder / "other.pxop", "canvas 4 4\n");
  editor.settle();
  screen.keys("ctrl+o");
  answer("Open", (editor.folder / "other.pxop").string());
  EXPECT_TRUE(editor.source_becomes("canvas 4 4\n"));
}

TEST_F(Frame, ClosingWithUnsavedChangesAsksOnce) {
  const unsigned long window = editor.window();
  // Asks to close twice, the second time with the question already up. A second dialog would
  // outlast the one key press and be found by the check after Escape.
  const auto answer = [&](std::string_view key) {
    screen.ask_to_close(window);
    ASSERT_TRUE(eventually([&] { return !screen.windows("Unsaved changes").empty(); }));
    screen.ask_to_close(window);
    screen.focus(screen.windows("Unsaved changes").at(0));
    screen.keys(key);
  };
  // Escape must drop the question and leave the editor running, or the next request to close would
  // find no window.
  answer("Escape");
  editor.settle();
  EXPECT_TRUE(screen.windows("Unsaved changes").empty());
  answer("Return");
  EXPECT_EQ(editor.process.wait(), 0);
}

// Unsaved text must not hold the program back with a question. The expected statuses are 128 + 2 =
// 130 for SIGINT and 128 + 15 = 143 for SIGTERM.
TEST(Signals, EndTheProgramWhateverIsUnsaved) {
  for (const int signal : {SIGINT, SIGTERM}) {
    Editor editor;
    editor.call("op_append", {{"text", "# unsaved"}});
    kill(editor.process.id(), signal);
    EXPECT_EQ(editor.process.wait(), 128 + signal);
  }
}

// With no window manager to fit it, a window larger than the screen would hang off its edges and
// put the menu bar out of reach.
TEST(Window, OpensWithinAScreenSmallerThanItsOwnSize) {
  constexpr Point small{1024, 700};
  const TemporaryFolder folder;
  // Starts the screen and the program separately, because the Editor helper gives no say over the
  // size of the screen here.
  VirtualScreen screen(small);
  Process editor({program}, {{"DISPLAY", screen.name()}}, folder.path());
  ASSERT_TRUE(eventually([&] { return !screen.windows("Quorvane").empty(); }));
  const Box box = screen.box_of(screen.windows("Quorvane").at(0));
  EXPECT_GE(box.left, 0);
  EXPECT_GE(box.top, 0);
  // The right and bottom edges may equal the size of the screen: a window that fills all 1024 by
  // 700 pixels still fits.
  EXPECT_LE(box.right, small.x);
  EXPECT_LE(box.bottom, small.y);
}

}  // namespace
}  // namespace quorvane::test
