// Tracker cells and note entry.
#include "tests/sound/sound_test.h"
#include "workspaces/sound/note_entry.h"
#include "workspaces/sound/pattern_grid.h"
#include "workspaces/sound/target.h"

namespace quorvane {
namespace {

using testing::HasSubstr;

// The result is the line now holding the row, or nothing if the row was removed or the write
// refused. Writing to row 20 lengthens the pattern to 21, but clearing a cell there does not. Row
// 4 goes before row 8, the nearest one after it, even though row 9 stands first in the text.
// Missing columns are filled with `.`, trailing ones are dropped, and a row with nothing left
// disappears. The last cell allowed is row 1023, column 63.
TEST(TrackerCells, AWriteAddsRewritesOrRemovesOneRowLine) {
  const struct {
    std::string before;
    CellPosition position;
    std::string cell, after;
    std::optional<std::size_t> line;
  } cases[] = {
      {"16 {\n}", {20, 0}, "C4 kick", "21 {\n  20 C4 kick\n}", 1},
      {"16 {\n9 off\n8 off\n}",
       {4, 3},
       "C4 kick",
       "16 {\n9 off\n  4 . | . | . | C4 kick\n8 off\n}",
       2},
      {"16 {\n0 C4 kick | E4 # x\n}", {0, 0}, "off", "16 {\n  0 off | E4 # x\n}", 1},
      {"16 {\n0 C4 kick | E4\n}", {0, 1}, ".", "16 {\n  0 C4 kick\n}", 1},
      {"16 {\n0 . | E4\n}", {0, 1}, ".", "16 {\n}", std::nullopt},
      {"16 {\n~0 E4", {0, 0}, "off", "16 {\n~0 E4\n  0 off", 2},
      {"16 {\n}", {20, 0}, ".", "16 {\n}", std::nullopt},
      {"16 {\n}", {1024, 0}, "off", "16 {\n}", std::nullopt},
      {"16 {\n}", {20, 64}, "off", "16 {\n}", std::nullopt},
  };
  for (const auto& [before, position, cell, after, line] : cases) {
    auto lines = sxops::Document::parse("pattern p " + before);
    EXPECT_EQ(write_tracker_cell(lines, 0, position, *sxops::parse_cell(cell)), line) << before;
    EXPECT_EQ(lines.text(), "pattern p " + after + "\n");
    // The edited lines must equal a fresh parse of their own text, so that saving and loading
    // changes nothing.
    EXPECT_TRUE(sxops::Document::parse(lines.text()) == lines) << after;
  }

  // A sound named like a volume would not read back.
  auto lines = sxops::Document::parse("pattern p 16 {\n}");
  // Such a name is refused before anything is written, so the pattern does not even grow to reach
  // row 20.
  for (const char* name : {"v1", "v200"}) {
    const sxops::Cell cell{.note = sxops::CellNote::of(60), .instrument = name};
    EXPECT_EQ(write_tracker_cell(lines, 0, {20, 0}, cell), std::nullopt);
  }
  EXPECT_EQ(lines.text(), "pattern p 16 {\n}\n");
}

TEST(TrackerCells, ATypedNotePlaysTheNearestInstrumentAboveIt) {
  // Row 4 is written before row 0 to show that "above" goes by row number, not by place in the
  // text. In column 1 the search passes the `off` in row 4, which names no instrument, and ends at
  // snare.
  const auto lines =
      sxops::Document::parse("pattern p 16 {\n  4 off | off\n  0 C4 kick | E4 snare\n}\n");
  const PatternGrid grid = pattern_grid(lines, 0).value();
  EXPECT_EQ(instrument_above(grid, {8, 1}), "snare");
  EXPECT_EQ(instrument_above(grid, {8, 0}), "kick");
  EXPECT_EQ(instrument_above(grid, {0, 1}), std::nullopt) << "not the cursor's own row";
  EXPECT_EQ(instrument_above(grid, {8, 2}), std::nullopt);
}

TEST(TrackerCells, NoteKeysAreTwoOctavesThatEndAtTheHighestNote) {
  const auto note = [](char key, std::uint8_t octave) {
    return note_key(note_keys.find(key), octave);
  };
  EXPECT_EQ(note('Z', 4), 60);
  EXPECT_EQ(note(',', 4), 72);
  // The two octaves meet: the last key of the lower row and the first of the upper give the same
  // note.
  EXPECT_EQ(note('Q', 4), 72);
  EXPECT_EQ(note('I', 7), 120);
  EXPECT_EQ(note('T', 8), 127);
  // The key after T would be 128, one above the highest MIDI note.
  EXPECT_EQ(note('6', 8), std::nullopt);
}

// Entry writes into the selected pattern, so the constructor selects one. `cursor` refers to the
// view's own field, so setting it moves the real cursor.
class NoteEntry : public SoundTest {
 protected:
  NoteEntry() { document.set_selection(pattern_line); }
  // Counted from 0 in `small_song`; it must follow any change to that text.
  static constexpr std::size_t pattern_line = 11;
  CellPosition& cursor = sound.view.cursor;
};

TEST_F(NoteEntry, ANoteNamesItsInstrumentOnlyToChangeIt) {
  cursor = {5, 1};
  sound.view.step = 2;
  ASSERT_TRUE(enter_note(sound, host, 60));
  EXPECT_TRUE(host.playing);
  sound.view.instrument = "kick";
  ASSERT_TRUE(enter_note(sound, host, 61));
  enter_note_off(sound);
  // Lead is already the nearest instrument above in this column, so C4 goes in bare, while kick
  // differs and is named. Each entry moves down by the step of 2, from row 5 to 7, 9 and then 11.
  EXPECT_THAT(source(), HasSubstr("  5 . | C4\n  7 . | C#4 kick\n  9 . | off\n}"));
  EXPECT_EQ(cursor, (CellPosition{11, 1}));
  EXPECT_EQ(document.selection(), 16u);
  reply("sound.fader kick --db -6.5 --pan 0.25 --reverb 0.2");
  EXPECT_THAT(source(), testing::EndsWith("\n\n# --- Mix:\nfader kick -6.5 pan 0.25 reverb 0.2\n"));
  reply("doc.save /song.sxop");
  EXPECT_TRUE(sxops::Document::parse(host.file("/song.sxop")) == document.lines());

  // Two notes, the note off and the fader are one undo step each; saving adds none.
  for (int i = 0; i < 4; ++i) document.undo();
  EXPECT_EQ(source(), small_song);
}

TEST_F(NoteEntry, ARefusedNoteChangesNothing) {
  // The cursor is on row 0, with nothing above it to borrow an instrument from, and none is
  // picked.
  EXPECT_EQ(enter_note(sound, host, 60).error(),
            "Pick an instrument in the toolbar first: the note needs a sound to play.");
  sound.view.instrument = "v1";
  cursor = {20, 0};
  EXPECT_EQ(enter_note(sound, host, 60).error(),
            "\"v1\" reads as a volume in a cell: rename the sound to use it in a pattern.");
  // Clearing an empty cell is no edit: the cursor does not step on and there is nothing to undo.
  clear_tracker_cell(sound);
  EXPECT_EQ(cursor, (CellPosition{20, 0}));
  EXPECT_FALSE(document.can_undo());
}

TEST_F(NoteEntry, RemovingARowKeepsTheSelectionInThePattern) {
  document.set_selection(14);
  cursor = {4, 1};
  clear_tracker_cell(sound);
  EXPECT_EQ(document.line_text(13), "}");
  EXPECT_EQ(selected_block(document).line, pattern_line);
}

TEST_F(NoteEntry, TheCursorStaysWhereAPatternCanReach) {
  using enum CursorMove;
  // Rows stop at 0 and 1023 and columns at 0 and 63, not at the pattern's length, because writing
  // further down lengthens it. End goes to the last row the pattern has now, 7 of 8, even from row
  // 50, and keeps the column.
  const struct {
    CellPosition from;
    CursorMove move;
    CellPosition to;
  } cases[] = {
      {{0, 0}, Up, {0, 0}},      {{9, 0}, PageUp, {0, 0}}, {{1015, 0}, PageDown, {1023, 0}},
      {{7, 0}, Down, {8, 0}},    {{50, 2}, End, {7, 2}},   {{50, 2}, Home, {0, 2}},
      {{0, 63}, Right, {0, 63}}, {{0, 0}, Left, {0, 0}}};
  for (const auto& [from, move, to] : cases) {
    cursor = from;
    move_tracker_cursor(sound, move);
    EXPECT_EQ(cursor, to);
  }
}

}  // namespace
}  // namespace quorvane
