/*
 * Draws the menu bar with the volume control at its right, and runs menu actions and keyboard
 * shortcuts. Menus are built anew from the program's state in each frame, so ticks and enabled
 * items follow it. Clicks and shortcuts both end in `perform`, so an action does the same
 * whichever way it is asked for. `run_shortcut` does not depend on the bar and is called apart
 * from it.
 */
#include "gui/frame/menu_bar.h"

#include <fmt/format.h>

#include "gui/widgets/widgets.h"
#include "host/host.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace quorvane {
namespace {

void perform(App& app, Host& host, MenuAction action) {
  run_menu_action(app, host, action, ui::copy_to_clipboard);
}

// Draws every item even after a click, and gives the clicked action back instead of running it, so
// that nothing changes while the menu is being drawn.
std::optional<MenuAction> menu_items(const Menu& menu) {
  // In a menu with ticks, the plain items line up with the others.
  const bool ticks = std::ranges::any_of(
      menu.items, [](const MenuItem& item) { return item.checked.has_value(); });
  std::optional<MenuAction> clicked;
  for (const MenuItem& item : menu.items) {
    if (item.separator) ui::separator();
    // An item with a tick state shows no shortcut, even if it has one.
    const std::string shortcut =
        item.shortcut && !item.checked ? shortcut_text(*item.shortcut) : "";
    ui::MenuItemOptions options{.shortcut = shortcut, .enabled = item.enabled};
    if (ticks) options.checked = item.checked.value_or(false);
    if (ui::menu_item(item.label, options)) clicked = item.action;
  }
  return clicked;
}

// Drawn from shapes: the fonts have no such sign.
void speaker_sign() {
  const ui::Vec2 o = ui::allocate({18, 18}).centre();
  const ui::Colour ink = ui::theme::weak_text;
  const auto at = [&](float x, float y) { return o + ui::Vec2{x, y}; };
  ui::paint::fill({o.x - 7, o.y - 2, o.x - 3, o.y + 2}, ink);
  ui::paint::fill_polygon(std::array{at(-4, -2), at(0, -5.5f), at(0, 5.5f), at(-4, 2)}, ink);
  // Two sound waves, each a line through five points at roughly distance `r` from the centre: for
  // 6.5 it starts at (4.55, -4.875), passes (6.5, 0) and ends at (4.55, 4.875).
  for (const float r : {3.5f, 6.5f}) {
    ui::paint::polyline(std::array{at(0.7f * r, -0.75f * r), at(0.93f * r, -0.4f * r), at(r, 0),
                                   at(0.93f * r, 0.4f * r), at(0.7f * r, 0.75f * r)},
                        ink, 1.2f);
  }
}

void volume_control(float& volume, Host& host) {
  const ui::RightAligned right;
  speaker_sign();
  ui::tooltip("Master volume, for everything played");
  if (ui::slider("volume", volume, {.length = 96})) host.set_volume(volume);
  // The volume is a fraction, shown in whole percent: 0.5 gives "50%". It is read after the
  // slider, so a drag shows at once.
  const std::string percent = fmt::format("{:.0f}%", volume * 100);
  ui::tooltip("Volume: " + percent);
  // As wide as the widest value, so that the slider stays put under a drag.
  const ui::Rect box = ui::allocate(ui::text_size("100%") + ui::Vec2{4, 0});
  ui::paint::text(box.top_left(), ui::anchor::top_left, percent, ui::style::weak);
}

}  // namespace

void menu_bar(App& app, Host& host) {
  std::optional<MenuAction> clicked;
  {
    const ui::Row row(ui::Wrap::no, {4, 0});
    for (const Menu& menu : build_menus(app, host)) {
      // `open` lives until the end of the statement, which keeps the menu open around its items.
      if (const ui::Menu open = ui::menu_title(menu.title)) clicked = menu_items(menu);
    }
    volume_control(app.master_volume, host);
  }
  // Waits until the row is closed, because the action may change the very state from which the
  // menus were built.
  if (clicked) perform(app, host, *clicked);
}

void run_shortcut(App& app, Host& host) {
  const bool typing = ui::wants_keyboard();
  // The first binding in the table whose keys match wins, and the return limits a frame to one
  // action. Bindings not meant for use while typing are passed over before their key is taken, so
  // it stays available to the text field.
  for (const auto& [shortcut, action, works_while_typing] : shortcut_bindings) {
    if (typing && !works_while_typing) continue;
    if (ui::take_shortcut({ui::key(shortcut.key), shortcut.ctrl, shortcut.shift})) {
      return perform(app, host, action);
    }
  }
}

}  // namespace quorvane
