// This frame's keys and pointer, and how to ask for another frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "gui/widgets/geometry.h"

namespace quorvane::ui {

// A key by what it means in the user's layout. Keys that type a character have its ASCII code.
enum class Key : std::uint8_t {
  backspace = 8,
  tab = '\t',
  enter = '\r',
  escape = 27,
  space = ' ',
  del = 127,
  up,
  down,
  left,
  right,
  page_up,
  page_down,
  home,
  end,
  insert,
};

// The key of a capital letter, a digit or a punctuation mark: `key('Z')`, `key('0')`, `key(',')`.
constexpr Key key(char character) { return static_cast<Key>(character); }

struct Modifiers {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;

  constexpr bool any() const { return ctrl || shift || alt; }
};

// Matches a press with Ctrl exactly as named. Shift must be down when named and is ignored when
// not.
struct Shortcut {
  Key key;
  bool ctrl = false;
  bool shift = false;
};

// Whether the key went down (or repeated) in this frame and nobody has taken the press yet.
bool key_pressed(Key key);

// Removes a matching press from this frame, so that nothing drawn later sees it.
bool take_shortcut(Shortcut shortcut);
inline bool take_key(Key key) { return take_shortcut({key}); }

// The presses that nobody has taken yet, in the order they came.
std::vector<Key> pressed_keys();

bool key_down(Key key);
Modifiers modifiers();

// True while a text field has the keyboard.
bool wants_keyboard();

enum class Button : std::uint8_t { primary, secondary, middle };

bool button_down(Button button);
// Whether it went down in this frame, over anything.
bool button_pressed(Button button);
std::optional<Vec2> pointer_position();

// True while any button is down. A run of changes made meanwhile is one drag.
bool pointer_held();

enum class Cursor : std::uint8_t {
  arrow,
  text,
  hand,
  crosshair,
  move,
  resize_horizontal,
  resize_vertical,
  resize_diagonal,
  forbidden,
};

// For this frame only.
void set_cursor(Cursor cursor);

void copy_to_clipboard(std::string_view text);

// Seconds since the program started, as of the start of this frame.
double time();
float pixels_per_point();
Vec2 window_size();

// Frames come only on input. Whatever moves by itself asks for the next one in every frame.
void request_frame(double after_seconds = 0);

}  // namespace quorvane::ui
