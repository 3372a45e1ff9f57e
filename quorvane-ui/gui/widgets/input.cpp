/*
 * Reads presses and held keys from the context, and modifiers, buttons and the pointer from the
 * toolkit; a press that one caller takes is gone for later ones.
 */
#include "gui/widgets/input.h"

#include "gui/widgets/internal/context.h"

namespace quorvane::ui {

bool key_pressed(Key key) { return std::ranges::count(context().key_presses, key) > 0; }

bool take_shortcut(Shortcut shortcut) {
  const Modifiers held = modifiers();
  // Ctrl+Shift+Z also matches a shortcut that names only Ctrl and Z, so the one with Shift has to
  // be tried first.
  if (held.ctrl != shortcut.ctrl || (shortcut.shift && !held.shift)) return false;
  if (std::erase(context().key_presses, shortcut.key) == 0) return false;
  ImGuiIO& io = ImGui::GetIO();
  const auto index = static_cast<std::size_t>(shortcut.key);
  // The toolkit has its own key state, and its widgets could act on the same press; -1 marks a key
  // that is up. `key_down` reads other bits and still reports the key.
  io.KeysDown[index] = false;
  io.KeysDownDuration[index] = -1;
  return true;
}

std::vector<Key> pressed_keys() { return context().key_presses; }

bool key_down(Key key) { return context().keys_down[static_cast<std::size_t>(key)]; }

Modifiers modifiers() {
  const ImGuiIO& io = ImGui::GetIO();
  return {io.KeyCtrl, io.KeyShift, io.KeyAlt};
}

bool wants_keyboard() {
  // Both ids can be 0, which would pass for a match without the first test.
  return GImGui->ActiveId != 0 && GImGui->ActiveId == GImGui->InputTextState.ID;
}

bool button_down(Button button) { return ImGui::IsMouseDown(static_cast<int>(button)); }

bool button_pressed(Button button) { return ImGui::IsMouseClicked(static_cast<int>(button)); }

std::optional<Vec2> pointer_position() {
  if (!ImGui::IsMousePosValid()) return std::nullopt;
  return from_native(ImGui::GetMousePos());
}

bool pointer_held() { return ImGui::IsAnyMouseDown(); }

void set_cursor(Cursor cursor) { context().cursor = cursor; }

void copy_to_clipboard(std::string_view text) { context().clipboard.write(std::string(text)); }

double time() { return context().time; }

float pixels_per_point() { return context().pixels_per_point; }

Vec2 window_size() { return from_native(ImGui::GetIO().DisplaySize); }

void request_frame(double after_seconds) {
  std::optional<double>& next = context().next_frame_after;
  // The earliest request wins: 0.5 and then 0.1 leave 0.1, and a later 2 changes nothing.
  next = std::min(after_seconds, next.value_or(after_seconds));
}

}  // namespace quorvane::ui
