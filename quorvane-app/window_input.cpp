/*
 * Turns one SDL event into zero or more widget events, appended in the order in which the widgets
 * must see them. The helpers for keys and buttons return nothing for what has no counterpart, and
 * translate_input then leaves that press out. No state is kept between calls.
 */
#include "window_input.h"

#include <SDL.h>

#include <utility>

namespace quorvane {
namespace {

using ui::Key;

// Codes beyond ASCII, which logical_key searches after its two range checks. The keypad's 0, 1 and
// Enter become the same keys as the main ones.
constexpr std::pair<SDL_Keycode, Key> named_keys[] = {
    {SDLK_UP, Key::up},          {SDLK_DOWN, Key::down},      {SDLK_LEFT, Key::left},
    {SDLK_RIGHT, Key::right},    {SDLK_PAGEUP, Key::page_up}, {SDLK_PAGEDOWN, Key::page_down},
    {SDLK_HOME, Key::home},      {SDLK_END, Key::end},        {SDLK_INSERT, Key::insert},
    {SDLK_KP_ENTER, Key::enter}, {SDLK_KP_0, ui::key('0')},   {SDLK_KP_1, ui::key('1')},
};

std::optional<Key> logical_key(const SDL_Keysym& pressed) {
  const SDL_Keycode code = pressed.sym;
  // SDL names letter keys in lower case and the widgets in upper case: 'c' - 'a' + 'A' is 'C'.
  if (code >= 'a' && code <= 'z') return ui::key(static_cast<char>(code - 'a' + 'A'));
  // Return, Escape, Tab and Delete (127) pass here as their ASCII codes; 0 is SDL's unknown key.
  if (code > 0 && code <= SDLK_DELETE) return ui::key(static_cast<char>(code));
  for (const auto& [named, key] : named_keys) {
    if (named == code) return key;
  }
  // In a layout without Latin letters, a key stands for the letter that it has in the US layout.
  if (pressed.scancode >= SDL_SCANCODE_A && pressed.scancode <= SDL_SCANCODE_Z) {
    // SDL's letter scancodes are consecutive, so the third after 'A' - 1 is 'C' in a Cyrillic
    // layout too.
    return ui::key(static_cast<char>('A' + pressed.scancode - SDL_SCANCODE_A));
  }
  return std::nullopt;
}

std::optional<ui::Button> button_of(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return ui::Button::primary;
    case SDL_BUTTON_RIGHT: return ui::Button::secondary;
    case SDL_BUTTON_MIDDLE: return ui::Button::middle;
    default: return std::nullopt;
  }
}

// Control and Shift count on either side, Alt only on the left: many layouts type characters with
// the right one.
ui::Modifiers modifiers_of(Uint16 held) {
  return {(held & KMOD_CTRL) != 0, (held & KMOD_SHIFT) != 0, (held & KMOD_LALT) != 0};
}

}  // namespace

void translate_input(const SDL_Event& event, float units_per_point, std::vector<ui::Event>& input) {
  const auto move_to = [&](int x, int y) {
    const ui::Vec2 units{static_cast<float>(x), static_cast<float>(y)};
    input.emplace_back(ui::PointerMoved{units / units_per_point});
  };
  switch (event.type) {
    case SDL_MOUSEMOTION: move_to(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = button_of(event.button.button)) {
        // The move goes first, so that the button changes where SDL says it did.
        move_to(event.button.x, event.button.y);
        input.emplace_back(ui::ButtonChanged{*button, event.type == SDL_MOUSEBUTTONDOWN});
      }
      break;
    case SDL_MOUSEWHEEL:
      input.emplace_back(ui::WheelTurned{{-event.wheel.preciseX, event.wheel.preciseY}});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Sent before the key, so that the widgets know what is held when it arrives, and also for
      // keys without a counterpart.
      input.emplace_back(ui::ModifiersChanged{modifiers_of(event.key.keysym.mod)});
      if (const auto key = logical_key(event.key.keysym)) {
        input.emplace_back(ui::KeyChanged{*key, event.type == SDL_KEYDOWN});
      }
      break;
    case SDL_TEXTINPUT: input.emplace_back(ui::TextTyped{event.text.text}); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.emplace_back(ui::FocusLost{});
      // A move without a position: the pointer is over nothing.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.emplace_back(ui::PointerMoved{});
      break;
    default: break;
  }
}

}  // namespace quorvane
