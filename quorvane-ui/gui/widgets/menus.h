// Menus and drop-downs. Each is a scope that tests true while it is open:
//   if (const Menu menu = menu_button("+ Shape")) { if (menu_item("Box")) ... }
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gui/widgets/area.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/layout.h"

namespace quorvane::ui {

class [[nodiscard]] Menu : Scope {
 public:
  explicit Menu(bool open) : open_(open) {}
  ~Menu();
  explicit operator bool() const { return open_; }

 private:
  bool open_;
};

// A button with a popup under it, which may hold any widgets. A click elsewhere, Escape or a
// `menu_item` closes it. While one is open, the pointer opens its neighbours in passing.
Menu menu_button(std::string_view text, const ButtonOptions& options = {});
// The same without a frame, for the menu bar.
Menu menu_title(std::string_view text);
Menu submenu(std::string_view text, bool enabled = true, std::string_view tooltip = {});
// Opens at the pointer on a click (not a drag) of the secondary button in `area`.
Menu context_menu(std::string_view id, const Area& area);
// A drop-down whose face reads `current`, to be filled with `menu_item`s. A width of 0 is the
// usual.
Menu combo(std::string_view id, std::string_view current, float width = 0,
           std::optional<Colour> swatch = std::nullopt);

struct MenuItemOptions {
  std::string_view tooltip;
  std::string_view shortcut;
  bool enabled = true;
  bool selected = false;
  std::optional<bool> checked;
  std::optional<Colour> swatch;
  std::optional<TextStyle> style;
};

// True on a click, which also closes the menu and those it was opened from.
bool menu_item(std::string_view text, const MenuItemOptions& options = {});
void close_menu();
// A small, dim remark above the items, in line with their text.
void menu_note(std::string_view text);

// A drop-down of fixed words. Gives the index picked, also when it is the current one.
std::optional<std::size_t> choice(std::string_view id, std::span<const std::string_view> words,
                                  std::size_t current, float width = 0);

// One row of an add menu: an op line to insert, under a name.
struct TemplateItem {
  std::string_view label;
  std::string_view text;
  std::string_view help;
};

// An item whose tooltip is the help, an empty line and the text it would insert.
bool template_item(const TemplateItem& item);

// The items of a table whose rows are `TemplateItem`s or become one through `as_item`; gives the
// text of the one clicked.
template <typename Table, typename AsItem = std::identity>
std::optional<std::string> template_items(const Table& table, AsItem as_item = {}) {
  std::optional<std::string> pick;
  for (const auto& row : table) {
    const TemplateItem item = as_item(row);
    if (template_item(item)) pick = item.text;
  }
  return pick;
}

}  // namespace quorvane::ui
