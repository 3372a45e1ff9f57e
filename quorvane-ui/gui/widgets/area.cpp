/*
 * Turns the toolkit's hover and active-item state into an Area that tells clicks from drags.
 * interact tests for hover, starts a press by making the item active, and follows that press each
 * frame until its button comes up. One shared press record is enough, because the toolkit has a
 * single active item at a time.
 */
#include "gui/widgets/area.h"

#include <cmath>

#include "gui/widgets/internal/context.h"
#include "gui/widgets/layout.h"

namespace quorvane::ui {
namespace {

constexpr float drag_threshold = 4;

// The toolkit lets nothing outside the topmost popup be hovered, but a menu stays live under its
// submenus.
bool hoverable(ImGuiID id, const Rect& rect) {
  ImGuiContext& g = *GImGui;
  ImGuiWindow* const focused = g.NavWindow;
  // The hover test reads NavWindow to see what a popup blocks, so the current window stands in for
  // the focused one and the real one is put back at once.
  if (!g.BeginPopupStack.empty()) g.NavWindow = g.CurrentWindow;
  const bool hovered = ImGui::ItemHoverable(native(rect), id);
  g.NavWindow = focused;
  return hovered;
}

bool begin_press(ImGuiID id, Button button, Vec2 position) {
  const int index = static_cast<int>(button);
  if (!ImGui::IsMouseClicked(index)) return false;
  ImGui::FocusWindow(GImGui->CurrentWindow);
  ImGui::SetActiveID(id, GImGui->CurrentWindow);
  context().press = {button, position, position, false, ImGui::IsMouseDoubleClicked(index)};
  return true;
}

void follow_press(Area& area) {
  Context::Press& press = context().press;
  // With no pointer position, interact has filled in the origin; the last reported place is used
  // instead, so a drag does not jump there.
  if (!pointer_position()) area.pointer = press.reported;
  area.button = press.button;
  area.press_position = press.position;
  area.second_click = press.second;
  if (!button_down(press.button)) {
    area.released = true;
    area.drag_stopped = press.dragging;
    ImGui::ClearActiveID();
    return;
  }
  const Vec2 moved = area.pointer - press.position;
  area.drag_started = !press.dragging && std::hypot(moved.x, moved.y) >= drag_threshold;
  area.dragging = press.dragging = press.dragging || area.drag_started;
  // The reported place starts at the press, so the deltas add up to the whole movement: pressed at
  // x 10, a pointer at 13 is no drag yet, and at 16 the first delta is 6.
  if (area.dragging) area.drag_delta = area.pointer - std::exchange(press.reported, area.pointer);
}

}  // namespace

Area interact(ImGuiID id, const Rect& rect, bool any_button) {
  Area area{.rect = rect, .pointer = pointer_position().value_or(Vec2{})};
  context().last_rect = rect;
  ImGui::KeepAliveID(id);
  ImGui::ItemAdd(native(rect), id);
  area.hovered = hoverable(id, rect);
  if (area.hovered) area.wheel = {ImGui::GetIO().MouseWheelH, ImGui::GetIO().MouseWheel};
  // A second button cannot restart a press that is under way.
  if (area.hovered && GImGui->ActiveId != id) {
    area.pressed = begin_press(id, Button::primary, area.pointer) ||
                   (any_button && (begin_press(id, Button::secondary, area.pointer) ||
                                   begin_press(id, Button::middle, area.pointer)));
  }
  if (GImGui->ActiveId == id) follow_press(area);
  return area;
}

Area area(std::string_view id, Vec2 size) { return area_at(id, allocate(size)); }

Area area_at(std::string_view id, const Rect& rect) { return interact(unique_id(id), rect, true); }

void claim_wheel() { ImGui::SetItemUsingMouseWheel(); }

}  // namespace quorvane::ui
