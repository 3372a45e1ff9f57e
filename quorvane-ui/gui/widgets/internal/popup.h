// The popups under menus, drop-downs and colour pickers.
#pragma once

#include "gui/widgets/internal/native.h"

namespace quorvane::ui {

struct PopupOptions {
  Rect opener;
  bool beside = false;  // To the side of `opener`, as a submenu; otherwise under it.
  float min_width = 0;
};

bool popup_is_open(ImGuiID id);
void open_popup(ImGuiID id);

// When this gives true, a `Menu` made from it ends the popup.
bool begin_popup(ImGuiID id, const PopupOptions& options);

}  // namespace quorvane::ui
