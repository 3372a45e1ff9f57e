#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>

#include "documents/creature_document.h"
#include "documents/history_impl.h"
#include "documents/pixels_document.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;

// Undoes until the document refuses, so the return value is the number of recorded steps. It
// leaves the document at its oldest reachable state, which callers then inspect.
std::size_t undo_all(WorkspaceDocument& document) {
  std::size_t steps = 0;
  while (document.undo()) ++steps;
  return steps;
}

class History : public ::testing::Test {
 protected:
  History() { document.load(ten_lines, std::nullopt); }

  // Uses the gesture's index as the line to change, so two gestures with different indexes also
  // edit different lines.
  void drag_to(int x, const Gesture& gesture) {
    document.set_line_op(gesture.index, pxops::FloodOp{x, 0}, gesture);
  }

  // Each line sets one pixel of its own, so the number of set pixels equals the number of lines
  // that ran.
  const std::string ten_lines =
      "pixel 0 0\npixel 1 0\npixel 2 0\npixel 3 0\npixel 4 0\n"
      "pixel 5 0\npixel 6 0\npixel 7 0\npixel 8 0\npixel 9 0\n";
  PixelsDocument document;
};

TEST_F(History, ThePointerFollowsItsLine) {
  struct Case {
    std::size_t before;
    std::function<void()> edit;
    std::size_t after;
  };
  // With 5 lines run, two lines inserted at 5 join the part that runs, giving 7. Deleting three
  // lines from 4 removes just one line before the pointer, giving 4. An insert at 99 lands at the
  // end of the ten lines, so a pointer at 10 becomes 11.
  const Case cases[] = {{5, [&] { document.insert_lines(5, "# a\n# b"); }, 7},
                        {5, [&] { document.replace_line(5, "# a"); }, 5},
                        {5, [&] { document.replace_line(4, "# a"); }, 5},
                        {5, [&] { document.delete_lines(1, 2); }, 3},
                        {5, [&] { document.delete_lines(4, 3); }, 4},
                        {5, [&] { document.replace_line(8, "# a"); }, 5},
                        {5, [&] { document.insert_lines(10, "# a"); }, 5},
                        {10, [&] { document.insert_lines(99, "# a"); }, 11},
                        {5, [&] { document.set_source(""); }, 0}};
  // Must bind by reference: the failure message takes the case number from the element's address
  // within the array.
  for (const Case& c : cases) {
    document.load(ten_lines, std::nullopt);
    document.set_program_pointer(c.before);
    c.edit();
    EXPECT_EQ(document.program_pointer(), c.after) << "case " << &c - cases;
  }
  document.set_program_pointer(std::nullopt);
  // No reload here: the edits run one after another on the text that the last case emptied, so
  // their indexes also go past the end.
  for (const Case& c : cases) c.edit();
  EXPECT_EQ(document.program_pointer(), std::nullopt) << "an edit never makes a pointer";
}

TEST_F(History, ThePointerChangesWhatShowsButNotTheVersion) {
  const auto version = document.version();
  const auto revision = document.revision();
  document.step_program_pointer(0);
  // 99 is cut to the line count, 10. A pointer at the end has no result of its own, which is why
  // pointer_result() is empty there.
  document.set_program_pointer(99);
  EXPECT_EQ(document.program_pointer(), 10u);
  EXPECT_FALSE(document.pointer_result());
  document.step_program_pointer(-7);
  // Stepping back 7 from 10 leaves 3 lines run, so 3 pixels show while the full result still holds
  // 10.
  EXPECT_EQ(std::ranges::count(document.shown_result().image.pixels, 1), 3);
  EXPECT_EQ(std::ranges::count(document.result().image.pixels, 1), 10);
  // The largest negative step must stop at 0 and not wrap around.
  document.step_program_pointer(PTRDIFF_MIN);
  EXPECT_EQ(document.program_pointer(), 0u);
  // Four pointer calls but three revisions: a call that leaves the pointer where it is counts for
  // nothing.
  EXPECT_EQ(document.revision(), revision + 3);
  EXPECT_EQ(document.version(), version);
}

TEST_F(History, TheSelectionStaysOnALine) {
  document.set_selection(10);
  EXPECT_FALSE(document.selection());
  document.insert_lines(10, "group g 2 2 {\n}");
  document.set_selection(10);
  EXPECT_EQ(document.insertion_line(), 11u);
  document.set_selection(11);
  EXPECT_EQ(document.insertion_line(), 11u);
  document.undo();
  EXPECT_EQ(document.selection(), 9u);
  document.delete_lines(5, 2);
  EXPECT_EQ(document.selection(), 4u);
  document.delete_lines(0, SIZE_MAX);
  EXPECT_FALSE(document.selection());
}

TEST_F(History, EditsThatDoNothingRecordNothing) {
  const auto revision = document.revision();
  document.move_line(2, 2);
  document.move_line(2, 10);
  document.delete_lines(10, 3);
  EXPECT_FALSE(document.toggle_line(10, LineSwitch::Flip));
  // The callback has already removed a line when it returns false, so that change must be dropped
  // with the edit. The throwing callback below checks the same for an exception.
  EXPECT_FALSE(document.try_edit([](auto& lines) {
    lines.lines.pop_back();
    return false;
  }));
  const auto exhaust = [](auto& lines) {
    lines.lines.pop_back();
    throw std::bad_alloc();
  };
  EXPECT_THROW(document.edit(exhaust), std::bad_alloc);
  EXPECT_EQ(document.source(), ten_lines);
  EXPECT_EQ(document.revision(), revision);
  EXPECT_FALSE(document.can_undo() || document.dirty());
}

TEST_F(History, KeepsTheLast500Steps) {
  // Makes 501 edits, one more than is kept. The oldest step is dropped, so undoing everything
  // stops at "# 0" and not at the loaded text.
  for (int i = 0; i <= 500; ++i) document.replace_line(0, fmt::format("# {}", i));
  EXPECT_EQ(undo_all(document), 500u);
  EXPECT_EQ(document.line_text(0), "# 0");
  document.mark_saved("a.pxop");
  EXPECT_TRUE(document.redo());
  EXPECT_EQ(document.line_text(0), "# 1");
  // The save was marked at "# 0", so redoing to "# 1" moves away from the saved state and makes
  // the document dirty again.
  EXPECT_TRUE(document.dirty());
  // A new edit after an undo drops the steps that could still be redone.
  document.move_line(0, 9);
  EXPECT_FALSE(document.can_redo());
}

TEST_F(History, ATypingRunIsOneStepAndStaysAsTyped) {
  for (const char* typed : {"#", " a", "\r"}) {
    document.text_buffer() += typed;
    document.apply_text_buffer();
    // Ending a gesture does not split a typing run; the final count relies on these three applies
    // being one step.
    document.end_gesture();
  }
  // The buffer keeps the typed carriage return while the source gets a normal line end, so the
  // text is not rewritten under the user's cursor.
  EXPECT_EQ(document.text_buffer(), ten_lines + "# a\r");
  EXPECT_EQ(document.source(), ten_lines + "# a\n");

  document.delete_lines(0, 10);
  EXPECT_FALSE(document.is_text_editing());
  // An edit from elsewhere ends text editing and refills the buffer from the source.
  EXPECT_EQ(document.text_buffer(), "# a\n");
  document.apply_text_buffer();
  document.end_text_edit();
  document.apply_text_buffer();
  // The four steps are the typing run, the delete and two applies kept apart by end_text_edit. An
  // apply is a step even when the text is the same.
  EXPECT_EQ(undo_all(document), 4u);
  EXPECT_EQ(document.text_buffer(), ten_lines);
}

TEST_F(History, ADragIsOneStepFromItsFirstChange) {
  const Gesture drag{"field", 3};
  document.replace_line(0, "# before");
  document.begin_gesture(drag);
  for (int x = 1; x <= 3; ++x) {
    drag_to(x, drag);
    // Selecting a line during the drag must not end it, or the single undo below would not reach
    // "pixel 3 0".
    document.set_selection(x);
  }
  EXPECT_EQ(document.line_text(3), "flood 3 0");
  document.undo();
  EXPECT_EQ(document.line_text(3), "pixel 3 0");
  EXPECT_EQ(document.line_text(0), "# before");
}

TEST_F(History, AnythingElseEndsADrag) {
  const Gesture drag{"field", 3};
  const std::function<void()> interruptions[] = {[&] { document.end_gesture(); },
                                                 [&] { document.undo(); },
                                                 [&] { document.insert_lines(0, "# agent"); },
                                                 [&] {
                                                   // The same field name on another line is a different
                                                   // gesture, so it ends the first one.
                                                   drag_to(5, {"field", 4});
                                                 },
                                                 [&] { document.apply_text_buffer(); },
                                                 [&] { document.load(ten_lines, std::nullopt); }};
  for (const auto& interrupt : interruptions) {
    drag_to(1, drag);
    interrupt();
    EXPECT_FALSE(document.in_gesture(drag));
    const std::string between = document.source();
    // Were the old drag still open, this change would join its step and the undo would go back
    // past the interruption.
    drag_to(2, drag);
    document.undo();
    EXPECT_EQ(document.source(), between) << "case " << &interrupt - interruptions;
  }
}

struct GreedyKind : CreatureKind {
  Evaluation evaluate(const Lines& lines, std::size_t upto) const {
    // Fails for the text inserted below but not for the starter, so the document can be built
    // first and recovers once the edit is undone.
    if (lines.text_upto(upto).ends_with("huge")) throw std::bad_alloc();
    return CreatureKind::evaluate(lines, upto);
  }
};

TEST(HistoryOutOfMemory, TheEditStaysAndCanBeUndone) {
  DocumentHistory<GreedyKind> document;
  document.insert_lines(all_lines, "huge");
  EXPECT_THAT(document.source(), ::testing::EndsWith("huge\n"));
  EXPECT_THAT(document.problems(), ElementsAre(Problem{"out of memory", 0}));
  EXPECT_TRUE(document.result().bones.empty());
  document.undo();
  EXPECT_EQ(document.result().bones.size(), 3u);
}

// Counts, by the lines it runs to, the evaluations that the history asks for. A load empties the
// environment, so the counts live outside it.
struct CountingKind : PixelsKind {
  Evaluation evaluate(const Lines& lines, std::size_t upto) const {
    // A request for all lines is counted under the real line count: in a three-line document,
    // all_lines and 3 share the key 3.
    ++runs[upto == all_lines ? lines.lines.size() : upto];
    return PixelsKind::evaluate(lines, upto);
  }
  static inline std::map<std::size_t, int> runs;
};

TEST(HistoryEvaluations, EachVersionAndPointerIsEvaluatedOnce) {
  DocumentHistory<CountingKind> document;
  std::map<std::size_t, int>& runs = CountingKind::runs;
  // Hands over the counts and empties them, so each check sees just the evaluations since the
  // previous one.
  const auto ran = [&] { return std::exchange(runs, {}); };
  EXPECT_THAT(ran(), ElementsAre(std::pair(11u, 1))) << "the starter";
  document.load("pixel 0 0\npixel 1 0\npixel 2 0\n", std::nullopt);
  EXPECT_THAT(ran(), ElementsAre(std::pair(3u, 1)));

  document.set_selection(1);
  document.set_program_pointer(2);
  document.set_program_pointer(2);
  document.set_selection(0);
  EXPECT_THAT(ran(), ElementsAre(std::pair(2u, 1)));
  document.set_program_pointer(3);
  document.set_program_pointer(std::nullopt);
  EXPECT_THAT(ran(), ElementsAre()) << "a pointer at the end shows the whole result";

  document.set_program_pointer(1);
  document.replace_line(2, "pixel 3 0");
  document.move_line(1, 1);
  document.undo();
  // The pointer's one line runs once. The whole text runs twice, for the replace and again for the
  // undo; moving a line onto itself adds nothing.
  EXPECT_THAT(ran(), ElementsAre(std::pair(1u, 1), std::pair(3u, 2)))
      << "the line before the pointer stayed as it was";
  // Inserting at the pointer moves it from 1 to 2, so setting it back to 1 passes over just the
  // comment.
  document.insert_lines(1, "# a note");
  document.set_program_pointer(1);
  EXPECT_THAT(ran(), ElementsAre()) << "a comment runs nothing, nor a pointer moved over it";
  (void)document.source();
  (void)document.shown_result();
  EXPECT_THAT(ran(), ElementsAre());
  // Compares the kept results with fresh evaluations, so skipping work cannot hide a stale result.
  EXPECT_EQ(document.shown_result(), document.evaluate(1));
  EXPECT_EQ(document.result(), document.evaluate(all_lines));
}

}  // namespace
}  // namespace quorvane
