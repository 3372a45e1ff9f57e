// The layout engine: a stack of flows, of which the innermost places the next widget.
#pragma once

#include <vector>

#include "gui/widgets/internal/native.h"

namespace quorvane::ui {

struct Flow {
  enum class Kind { column, centred, row, wrapping_row, grid };

  Kind kind = Kind::column;
  ImGuiID id = 0;
  Vec2 gap = theme::spacing;
  float min_line_height = 0;
  std::vector<float> column_widths;  // Of a grid, as measured so far in this frame.

  Vec2 origin;
  float right = 0;            // Where widgets wrap, or stop filling.
  bool fits_content = false;  // The window follows the content, so `right` sets no limit.

  Vec2 cursor;
  Vec2 extent;  // The bottom-right corner of all that has been placed.
  std::size_t count = 0;

  bool stacks() const { return kind == Kind::column || kind == Kind::centred; }
  Vec2 size() const { return extent - origin; }
};

Flow& current_flow();

// Placing a widget takes two steps when its size is known only once it is drawn.
Vec2 next_position(Vec2 expected_size);
void advance(const Rect& placed);

void push_flow(Flow flow, Vec2 origin, float right);
Flow pop_flow();

// Bracket the content of every toolkit window, child window and popup. The second gives its size.
void begin_content(bool fits_content = false);
Vec2 end_content();

}  // namespace quorvane::ui
