/*
 * Turns key presses into playback and tracker edits. Space is handled first, whatever is selected;
 * the tracker's keys count only while `tracker_entry` is on and a pattern is selected. Failures to
 * play or to enter a note end up in the console log as hints.
 */
#include "gui/sound/keys.h"

#include <algorithm>
#include <array>

#include "gui/widgets/input.h"
#include "workspaces/sound/note_entry.h"
#include "workspaces/sound/playback.h"
#include "workspaces/sound/target.h"

namespace quorvane {
namespace {

using ui::Key;

struct MoveKey {
  Key key;
  CursorMove move;
};

constexpr std::array<MoveKey, 9> move_keys = {{
    {Key::up, CursorMove::Up},
    {Key::down, CursorMove::Down},
    {Key::page_up, CursorMove::PageUp},
    {Key::page_down, CursorMove::PageDown},
    {Key::home, CursorMove::Home},
    {Key::end, CursorMove::End},
    {Key::left, CursorMove::Left},
    {Key::right, CursorMove::Right},
    {Key::tab, CursorMove::Right},
}};

void toggle_playback(SoundWorkspace& sound, Host& host, ConsoleLog& log) {
  if (is_playing(sound.view, host)) return stop_playing(sound.view, host);
  if (const auto played = play_view(sound, host, 0); !played)
    log.push(LogLevel::Hint, played.error());
}

// False when the key means nothing to the tracker.
bool press_tracker_key(SoundWorkspace& sound, Host& host, ConsoleLog& log, Key key) {
  // Both lookups are made up front, but the note is considered last, after the moves, the clearing
  // keys and 1.
  const auto* moving = std::ranges::find(move_keys, key, &MoveKey::key);
  const std::size_t note_index = note_keys.find(static_cast<char>(key));
  if (moving != move_keys.end()) {
    move_tracker_cursor(sound, moving->move);
  } else if (key == Key::del || key == Key::backspace || key == ui::key('.')) {
    clear_tracker_cell(sound);
  } else if (key == ui::key('1')) {
    enter_note_off(sound);
  } else if (note_index == note_keys.npos) {
    return false;
  } else if (const auto note = note_key(note_index, sound.view.octave)) {
    // A note key that yields no note at this octave enters nothing, yet still counts as the
    // tracker's key.
    if (const auto entered = enter_note(sound, host, *note); !entered) {
      log.push(LogLevel::Hint, entered.error());
    }
  }
  return true;
}

}  // namespace

bool take_sound_keys(SoundWorkspace& sound, Host& host, ConsoleLog& log) {
  if (ui::take_key(Key::space)) toggle_playback(sound, host, log);

  bool& entry = sound.view.tracker_entry;
  // The order matters: Escape is taken only if entry is on and a pattern is selected, and is
  // otherwise left for others. Selecting something else also ends entry, and coming back does not
  // resume it.
  entry = entry && selected_block(sound.document).kind == RenderTarget::Kind::Pattern &&
          !ui::take_key(Key::escape);
  // With Ctrl held the tracker keeps the keyboard but takes no key.
  if (!entry || ui::modifiers().ctrl) return entry;
  // Every press in turn, so that quick typing loses no note to a slow frame.
  for (const Key key : ui::pressed_keys()) {
    if (press_tracker_key(sound, host, log, key)) ui::take_key(key);
  }
  return true;
}

}  // namespace quorvane
