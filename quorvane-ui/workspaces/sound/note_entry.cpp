/*
 * Turns keys and clicks in the tracker into cursor moves and cell edits. The moves and writes read
 * the grid of the selected pattern anew on each call and return early without one; only
 * start_note_entry is handed a grid. Notes, `off` and clearing all end in write_note, which edits
 * the document first, then repairs the selection, and moves the cursor last. A grid points into
 * the document's lines, so none is kept from one call to the next.
 */
#include "workspaces/sound/note_entry.h"

#include <algorithm>

#include "workspaces/sound/playback.h"
#include "workspaces/sound/target.h"

namespace quorvane {
namespace {

constexpr std::size_t semitones = 12;
constexpr std::size_t keys_in_row = note_keys.size() / 2;
constexpr std::int64_t page_rows = 16;

std::optional<PatternGrid> selected_grid(const SoundDocument& document) {
  const RenderTarget block = selected_block(document);
  if (block.kind != RenderTarget::Kind::Pattern) return std::nullopt;
  return pattern_grid(document.lines(), block.line);
}

// Computes in signed 64 bits, so a move past the edge goes negative and is clamped instead of
// wrapping: row 3 less a page of 16 is -13 and becomes 0. cursor_moved is set even when the cursor
// stays where it was.
void shift_cursor(SoundViewState& view, std::int64_t rows, std::int64_t channels = 0) {
  const auto channel = static_cast<std::int64_t>(view.cursor.channel) + channels;
  view.cursor = {
      static_cast<std::uint32_t>(
          std::clamp<std::int64_t>(view.cursor.row + rows, 0, sxops::max_rows - 1)),
      static_cast<std::size_t>(std::clamp<std::int64_t>(channel, 0, sxops::max_channels - 1))};
  view.cursor_moved = true;
}

// `grid` is that of the selected pattern.
void write_note(SoundWorkspace& workspace, const PatternGrid& grid, const sxops::Cell& cell) {
  SoundDocument& document = workspace.document;
  const CellPosition cursor = workspace.view.cursor;
  const std::size_t pattern_line = selected_block(document).line;
  const std::size_t selection = *document.selection();
  // Points into the grid, not the document, so its line number can still be read after the edit.
  // Its `op` must not be.
  const RowLine* old_row = grid.row_line(cursor.row);
  const std::size_t line_count = document.line_count();

  std::optional<std::size_t> written;
  const bool changed = document.try_edit([&](sxops::Document& lines) {
    written = write_tracker_cell(lines, pattern_line, cursor, cell);
    // write_tracker_cell gives no line both when it changed nothing and when it removed the row's
    // line. The line count tells the two apart.
    return written || lines.lines.size() != line_count;
  });
  // A change without a written line means an erased row line, so old_row is not null in the second
  // branch. If that line was 12, a selection at 15 becomes 14 and one at 10 stays.
  if (written) {
    document.set_selection(written);
  } else if (changed && old_row->line <= selection) {
    // The row's line is gone, and the selection must not slide out of the pattern.
    document.set_selection(selection - 1);
  }
  const bool advances = cell.note.kind != sxops::CellKind::Empty;
  shift_cursor(workspace.view, advances ? workspace.view.step : 0);
}

void write_plain_cell(SoundWorkspace& workspace, sxops::CellNote note) {
  if (const auto grid = selected_grid(workspace.document)) write_note(workspace, *grid, {note});
}

}  // namespace

std::optional<std::uint8_t> note_key(std::size_t index, std::uint8_t octave) {
  // The rows overlap by one key: in octave 4, index 12 adds 4 * 12 + 12 and index 13 adds 5 * 12 +
  // 0, both 60.
  const std::size_t note =
      sxops::lowest_note + (octave + index / keys_in_row) * semitones + index % keys_in_row;
  if (index >= note_keys.size() || note > sxops::highest_note) return std::nullopt;
  return static_cast<std::uint8_t>(note);
}

void move_tracker_cursor(SoundWorkspace& workspace, CursorMove move) {
  const std::optional<PatternGrid> grid = selected_grid(workspace.document);
  if (!grid) return;
  SoundViewState& view = workspace.view;
  const std::int64_t row = view.cursor.row;
  switch (move) {
    case CursorMove::Up: return shift_cursor(view, -1);
    case CursorMove::Down: return shift_cursor(view, 1);
    case CursorMove::PageUp: return shift_cursor(view, -page_rows);
    case CursorMove::PageDown: return shift_cursor(view, page_rows);
    case CursorMove::Home: return shift_cursor(view, -row);
    // Also brings a cursor back from below the declared rows: with 64 rows, one at row 70 moves by
    // -7 to row 63.
    case CursorMove::End: return shift_cursor(view, grid->rows - row - 1);
    case CursorMove::Left: return shift_cursor(view, 0, -1);
    case CursorMove::Right: return shift_cursor(view, 0, 1);
  }
}

Result<void> enter_note(SoundWorkspace& workspace, Host& host, std::uint8_t note) {
  const std::optional<PatternGrid> grid = selected_grid(workspace.document);
  if (!grid) return {};
  const SoundViewState& view = workspace.view;
  const std::optional<std::string> above = instrument_above(*grid, view.cursor);
  // With `lead` above, a toolbar choice of `lead` or none writes a bare note, while `bass` writes
  // its name too.
  const std::optional<std::string> instrument = view.instrument ? view.instrument : above;
  if (!instrument) {
    return fail("Pick an instrument in the toolbar first: the note needs a sound to play.");
  }
  // A channel keeps its instrument, so a cell names one only to change it.
  const sxops::Cell cell{sxops::CellNote::of(note),
                         instrument == above ? std::nullopt : instrument};
  // Checked before anything sounds or is written, so that a refusal leaves the document and the
  // cursor alone.
  if (!reads_back(cell)) {
    return fail("\"{}\" reads as a volume in a cell: rename the sound to use it in a pattern.",
                *instrument);
  }
  preview_note(workspace.document, host, *instrument, note);
  write_note(workspace, *grid, cell);
  return {};
}

void enter_note_off(SoundWorkspace& workspace) {
  write_plain_cell(workspace, sxops::CellNote::off());
}

void clear_tracker_cell(SoundWorkspace& workspace) { write_plain_cell(workspace, {}); }

void start_note_entry(SoundWorkspace& workspace, const PatternGrid& grid, CellPosition position) {
  workspace.view.cursor = position;
  workspace.view.tracker_entry = true;
  if (const RowLine* row = grid.row_line(position.row)) workspace.document.set_selection(row->line);
}

}  // namespace quorvane
