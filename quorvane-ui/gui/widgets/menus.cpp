/*
 * Builds menus, submenus, context menus and drop-downs on the toolkit's popup stack. An opener
 * asks for its popup with `open_popup` and hands the result of `begin_popup` to a `Menu`, whose
 * destructor ends the popup and records the size of its content, from which `popup_rect` places it
 * in the next frame. Beside the toolkit's stack runs `menu_roots`, with an entry for each popup
 * being drawn, which tells `close_menu` how many levels a picked item closes. Submenus and items
 * share one dwell timer, so that a pointer crossing other items does not close an open submenu at
 * once.
 */
#include "gui/widgets/menus.h"

#include <fmt/format.h>
#include <optext/words.h>

#include <cmath>

#include "gui/widgets/internal/context.h"
#include "gui/widgets/internal/popup.h"
#include "gui/widgets/painter.h"

namespace quorvane::ui {
namespace {

constexpr float popup_padding = 6;
constexpr float min_menu_width = 120;
constexpr float usual_combo_width = 110;
constexpr float mark_width = 20;  // For a tick, a swatch or a chevron.
constexpr float shortcut_gap = 28;
constexpr Vec2 swatch_size{14, 14};
// Long enough to cross other items on the way into an open submenu.
constexpr double submenu_delay = 0.2;

// The preferred start when `length` fits from there, else the other, kept inside the window.
float fit(float preferred, float other, float length, float limit) {
  // With a limit of 800 and a length of 150, a preferred start of 700 overruns, so `other` is
  // taken. Callers that pass the limit itself as `other` get 650, flush with the far edge.
  // Something longer than the limit starts at 0.
  const float start = preferred + length <= limit ? preferred : other;
  return std::floor(std::max(std::min(start, limit - length), 0.0f));
}

Rect popup_rect(ImGuiID id, const PopupOptions& options) {
  const Vec2 screen = window_size();
  const Rect& from = options.opener;
  Vec2 size = last_size(id) + Vec2{2 * popup_padding, 2 * popup_padding};
  if (size.y > screen.y) size = {size.x + ImGui::GetStyle().ScrollbarSize, screen.y};
  size.x = std::max(size.x, options.min_width);
  if (options.beside) {
    return Rect::at({fit(from.right + 4, from.left - 4 - size.x, size.x, screen.x),
                     fit(from.top - popup_padding, screen.y, size.y, screen.y)},
                    size);
  }
  // Across, the popup slides left until it fits; downward, it flips to above the opener instead, 2
  // points clear of it.
  return Rect::at({fit(from.left, screen.x, size.x, screen.x),
                   fit(from.bottom + 2, from.top - 2 - size.y, size.y, screen.y)},
                  size);
}

void paint_shadow(const Rect& rect) {
  // The popup's own clip would cut the shadow off, as it lies outside `rect`, so the clip is
  // replaced rather than intersected.
  ImGui::PushClipRect({0, 0}, native(window_size()), false);
  for (float spread = 1; spread <= 6; ++spread) {
    const Colour shade = faded(rgb(0), 0.26f * (1 - spread / 7) * (1 - spread / 7));
    paint::outline(rect.shrunk(-spread), shade, 1, ImGui::GetStyle().PopupRounding + spread);
  }
  ImGui::PopClipRect();
}

bool deeper_popup_is_open() { return GImGui->OpenPopupStack.Size > GImGui->BeginPopupStack.Size; }

// Whether the pointer is passing over `rect` while a neighbouring button's menu is open.
bool browsing_menus_over(const Rect& rect) {
  const std::optional<Vec2> pointer = pointer_position();
  const ImGuiContext& g = *GImGui;
  // The first test also guards the index: it holds only if a popup is open one level below the one
  // being drawn. The comparison of parents limits this to buttons in the same identity scope as
  // the one whose menu is open.
  return popup_is_open(context().open_menu_button) && g.HoveredWindow == g.CurrentWindow &&
         g.OpenPopupStack[g.BeginPopupStack.Size].OpenParentId == g.CurrentWindow->IDStack.back() &&
         pointer && rect.contains(*pointer);
}

Menu menu_under_button(std::string_view text, ButtonOptions options, bool framed) {
  const ImGuiID id = unique_id(fmt::format("menu {}", text));
  const bool open = popup_is_open(id);
  options.selected = open;
  if (open) options.tooltip = {};
  const bool clicked = framed ? button(text, options) : selectable(text, open, options);
  const Rect rect = last_rect();
  if (clicked || (!open && options.enabled && browsing_menus_over(rect))) {
    open_popup(id);
    context().open_menu_button = id;
  }
  return Menu(begin_popup(id, {.opener = rect, .min_width = min_menu_width}));
}

// Items lie edge to edge and span the menu, but ask only for the width that they need.
Area item_area(std::string_view text, float width) {
  Rect rect = allocate({width, theme::control_height + 2});
  Flow& flow = current_flow();
  // Allocation leaves the usual gap, which is taken back here. In a row the item keeps its own
  // width, so as not to lie over its neighbours.
  if (flow.stacks()) {
    flow.cursor.y -= flow.gap.y;
    rect.right = flow.right;
  }
  return interact(unique_id(text), rect);
}

void paint_item(const Rect& rect, float indent, std::string_view text, TextStyle style, bool lit) {
  if (lit) paint::fill(rect, theme::selection, theme::rounding);
  if (lit && style.colour == theme::text) style.colour = theme::strong_text;
  paint::text({rect.left + indent, rect.centre().y}, anchor::left_centre, text, style);
}

}  // namespace

bool popup_is_open(ImGuiID id) { return ImGui::IsPopupOpen(id, ImGuiPopupFlags_None); }

void open_popup(ImGuiID id) {
  // A popup already open at this level, with those opened from it, gives way to the new one; focus
  // is not handed back to the window beneath in between.
  if (deeper_popup_is_open()) ImGui::ClosePopupToLevel(GImGui->BeginPopupStack.Size, false);
  ImGui::OpenPopupEx(id);
}

bool begin_popup(ImGuiID id, const PopupOptions& options) {
  if (!popup_is_open(id)) return false;
  std::vector<int>& roots = context().menu_roots;
  // The level that a pick closes down to. A submenu takes over its parent's: a menu opened from
  // the main window has root 0 and its submenu 0 as well, so a pick in either closes both. A combo
  // inside that menu gets root 1 and closes alone.
  const int root = options.beside && !roots.empty() ? roots.back() : GImGui->BeginPopupStack.Size;
  const Rect rect = popup_rect(id, options);
  ImGui::SetNextWindowPos(native(rect.top_left()));
  ImGui::SetNextWindowSize(native(rect.size()));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {popup_padding, popup_padding});
  const bool open = ImGui::BeginPopupEx(
      id, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
  ImGui::PopStyleVar();
  if (!open) return false;
  roots.push_back(root);
  begin_content(true);
  current_flow().id = id;
  paint_shadow(rect);
  return true;
}

Menu::~Menu() {
  if (!open_) return;
  const ImGuiID id = current_flow().id;
  remember_size(id, end_content());
  context().menu_roots.pop_back();
  ImGui::EndPopup();
}

Menu menu_button(std::string_view text, const ButtonOptions& options) {
  return menu_under_button(text, options, true);
}

Menu menu_title(std::string_view text) { return menu_under_button(text, {}, false); }

Menu submenu(std::string_view text, bool enabled, std::string_view hover_text) {
  const ImGuiID id = unique_id(fmt::format("menu {}", text));
  Area area;
  {
    const Disabled disabled(!enabled);
    area = item_area(text, text_size(text).x + 2 * theme::control_padding + mark_width);
    paint_item(area.rect, theme::control_padding, text, style::body,
               area.hovered || popup_is_open(id));
    paint_chevron({area.rect.right - mark_width / 2, area.rect.centre().y}, {1, 0},
                  theme::weak_text);
  }
  ImGuiID& escaped = context().escaped_submenu;
  // While `escaped` names this submenu, hovering its title does not open it; leaving the title or
  // clicking it lifts that.
  if (escaped == id && (!area.hovered || area.clicked())) escaped = 0;
  if (area.hovered && escaped != id && !popup_is_open(id) &&
      (!deeper_popup_is_open() || dwelt(context().menu_dwell, id, submenu_delay))) {
    open_popup(id);
  }
  // An open submenu lies where its title's hover text would, and says what it offers itself.
  if (!popup_is_open(id)) tooltip(hover_text);
  return Menu(begin_popup(id, {.opener = area.rect, .beside = true, .min_width = min_menu_width}));
}

Menu context_menu(std::string_view id, const Area& area) {
  const ImGuiID identity = unique_id(fmt::format("menu {}", id));
  if (area.clicked(Button::secondary)) open_popup(identity);
  if (!popup_is_open(identity)) return Menu(false);
  // The place where the pointer was when the popup opened, so the menu stays put while the pointer
  // moves on. The early return above makes sure that this entry exists.
  const ImVec2 at = GImGui->OpenPopupStack[GImGui->BeginPopupStack.Size].OpenMousePos;
  return Menu(begin_popup(identity,
                          {.opener = Rect::at(from_native(at), {}), .min_width = min_menu_width}));
}

Menu combo(std::string_view id, std::string_view current, float width,
           std::optional<Colour> swatch) {
  const ImGuiID identity = unique_id(id);
  const float indent = swatch ? 4 + mark_width : theme::control_padding;
  // With a swatch the indent is 24: a text of 150 gives a face of 194, while one of 250 stops at
  // 220 and is cut when painted. A larger width from the caller wins.
  width = std::max(width > 0 ? width : usual_combo_width,
                   std::min(indent + text_size(current).x + mark_width, 2 * usual_combo_width));
  const Area area = interact(identity, allocate({width, theme::control_height}));
  const Rect& rect = area.rect;
  const float y = rect.centre().y;
  paint_control(rect, area.hovered, area.button || popup_is_open(identity));
  if (swatch) paint_swatch(Rect::around({rect.left + 11, y}, swatch_size), *swatch);
  paint::text({rect.left + indent, y}, anchor::left_centre, current, style::body,
              width - indent - mark_width + 1);
  paint_chevron({rect.right - mark_width / 2 - 1, y}, {0, 1}, theme::weak_text);
  if (activated(area)) open_popup(identity);
  return Menu(begin_popup(identity, {.opener = rect, .min_width = width}));
}

bool menu_item(std::string_view text, const MenuItemOptions& options) {
  const Disabled disabled(!options.enabled);
  TextStyle style = options.style.value_or(style::body);
  if (options.selected) style.colour = theme::accent;
  // An item with `checked` set to false still counts as marked, so its text lines up with that of
  // ticked ones.
  const bool marked = options.checked || options.swatch;
  const float indent = theme::control_padding + (marked ? mark_width : 0);
  const float shortcut =
      options.shortcut.empty() ? 0 : shortcut_gap + text_size(options.shortcut).x;
  const Area area =
      item_area(text, indent + text_size(text, style).x + shortcut + theme::control_padding);

  const float y = area.rect.centre().y;
  const Vec2 mark{area.rect.left + theme::control_padding + 6, y};
  paint_item(area.rect, indent, text, style, area.hovered);
  if (options.checked == true) paint_tick(mark, 11, theme::accent);
  if (options.swatch) paint_swatch(Rect::around(mark, swatch_size), *options.swatch);
  paint::text({area.rect.right - theme::control_padding, y}, anchor::right_centre, options.shortcut,
              style::weak);
  tooltip(options.tooltip);

  // Resting on an item closes a submenu left open beside it, but not the menu that holds the item.
  if (area.hovered && deeper_popup_is_open() &&
      dwelt(context().menu_dwell, GImGui->HoveredId, submenu_delay)) {
    ImGui::ClosePopupToLevel(GImGui->BeginPopupStack.Size, true);
  }
  // This only takes the popup off the open stack: the rest of the menu is still drawn in this
  // frame and `Menu` ends it as usual.
  if (activated(area)) close_menu();
  return activated(area);
}

void close_menu() {
  const std::vector<int>& roots = context().menu_roots;
  // A second pick in one frame, say, finds the levels gone already, and the toolkit does not
  // accept a level beyond its stack.
  if (!roots.empty() && roots.back() < GImGui->OpenPopupStack.Size) {
    ImGui::ClosePopupToLevel(roots.back(), true);
  }
}

void menu_note(std::string_view text) {
  constexpr float widest = 240;
  constexpr TextStyle style = style::small.in(theme::weak_text);
  const std::string lines = optext::join(wrap_lines(text, style, widest), "\n");
  const Vec2 padding{theme::control_padding, 2};
  const Rect rect = allocate(text_size(lines, style) + padding * 2);
  paint::text(rect.top_left() + padding, anchor::top_left, lines, style);
}

std::optional<std::size_t> choice(std::string_view id, std::span<const std::string_view> words,
                                  std::size_t current, float width) {
  std::optional<std::size_t> picked;
  // An index past the end shows an empty face and marks no item.
  if (const Menu menu = combo(id, current < words.size() ? words[current] : "", width)) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (menu_item(words[i], {.selected = i == current})) picked = i;
    }
  }
  return picked;
}

bool template_item(const TemplateItem& item) {
  return menu_item(item.label, {.tooltip = fmt::format("{}\n\n{}", item.help, item.text)});
}

}  // namespace quorvane::ui
