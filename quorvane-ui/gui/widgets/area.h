// Regions painted by hand that tell a click from a drag.
#pragma once

#include <optional>
#include <string_view>

#include "gui/widgets/geometry.h"
#include "gui/widgets/input.h"

namespace quorvane::ui {

// What the pointer did with an area in this frame. A press becomes a drag once the pointer has
// moved a few points; released before that, it is a click.
struct Area {
  Rect rect;
  bool hovered = false;
  Vec2 pointer;  // Meaningful while the area is hovered or pressed.
  Vec2 wheel;    // Steps over the area; y is positive away from the user.

  // The press that began on the area, from the frame it goes down to the frame it comes up.
  std::optional<Button> button;
  Vec2 press_position;
  bool pressed = false;   // It went down in this frame.
  bool released = false;  // It came up in this frame.

  bool drag_started = false;
  bool dragging = false;  // Includes the frame of `drag_started`, but not that of `drag_stopped`.
  bool drag_stopped = false;
  Vec2 drag_delta;  // Since the last frame; in the drag's first frame, since the press.

  bool second_click = false;

  bool clicked(Button which = Button::primary) const {
    return released && !drag_stopped && button == which;
  }
  bool double_clicked() const { return clicked() && second_click; }
  bool dragged_by(Button which) const { return dragging && button == which; }
};

// An area of this size, laid out as a widget.
Area area(std::string_view id, Vec2 size);
// An area at a place of the caller's choosing. Where areas overlap, the first made wins.
Area area_at(std::string_view id, const Rect& rect);

// Keeps the wheel from also scrolling the panel while the area just made is hovered.
void claim_wheel();

}  // namespace quorvane::ui
