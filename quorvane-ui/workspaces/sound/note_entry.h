// What the keyboard does in the tracker. Apart from note_key, these act on the pattern that holds
// the selected line, and do nothing when there is none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "host/host.h"
#include "workspaces/sound/pattern_grid.h"
#include "workspaces/sound/workspace.h"

namespace quorvane {

// Two rows of thirteen semitones, the second an octave above the first.
inline constexpr std::string_view note_keys = "ZSXDCVGBHNJM,Q2W3ER5T6Y7UI";

// The MIDI note of an index into note_keys; none above the highest note.
std::optional<std::uint8_t> note_key(std::size_t index, std::uint8_t octave);

enum class CursorMove : std::uint8_t { Up, Down, PageUp, PageDown, Home, End, Left, Right };

// The cursor may leave the rows and channels written so far, but not those that a pattern can have.
void move_tracker_cursor(SoundWorkspace& workspace, CursorMove move);

// A write is one undo step and selects the row's line. A note or an `off` then advances the cursor.
// The note is also heard. Its failure is a hint for the user, and nothing has changed.
Result<void> enter_note(SoundWorkspace& workspace, Host& host, std::uint8_t note);
void enter_note_off(SoundWorkspace& workspace);
void clear_tracker_cell(SoundWorkspace& workspace);

// A click on a cell of `grid`: starts note entry there, and selects the row's line if it has one.
void start_note_entry(SoundWorkspace& workspace, const PatternGrid& grid, CellPosition position);

}  // namespace quorvane
