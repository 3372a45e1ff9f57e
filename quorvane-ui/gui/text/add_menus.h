// The four lists of what can be added to a font. The toolbar shows them as menus of their own and
// the glyph view's right-click menu as submenus; both hand the pick to apply_text_pick.
#pragma once

#include <txops/font.h>

#include <optional>

#include "gui/widgets/area.h"
#include "shell/app.h"
#include "workspaces/text/picks.h"

namespace quorvane {

using TextPickSlot = std::optional<TextPick>;

// Each draws its items into the open menu and gives what was clicked in this frame.
TextPickSlot stroke_menu(const std::optional<txops::Font>& font);
TextPickSlot glyph_menu(const std::optional<txops::Font>& font);
TextPickSlot part_menu(const std::optional<txops::Font>& font);
TextPickSlot kern_menu();

// The header and the four submenus of the right-click menu.
TextPickSlot text_add_menu(const TextWorkspace& text);

// The right-click menu of `view`, whose pick is applied once the menu is drawn.
void glyph_view_context_menu(App& app, const ui::Area& view);

}  // namespace quorvane
