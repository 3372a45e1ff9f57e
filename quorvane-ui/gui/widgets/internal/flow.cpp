/*
 * Places widgets through a stack of flows: `next_position` says where the innermost flow wants the
 * next one, and `advance` then records where it went and moves the cursor. Columns and centred
 * flows move down, rows move right, and grids move cell by cell. Measured grid widths reach the
 * next frame through `remember_size`, so a column can be wide enough before its widest cell is
 * drawn.
 */
#include "gui/widgets/internal/flow.h"

#include <cmath>

#include "gui/widgets/internal/context.h"

namespace quorvane::ui {
namespace {

ImGuiID column_id(const Flow& grid, std::size_t column) {
  return ImHashData(&column, sizeof column, grid.id);
}

void start_line(Flow& flow) { flow.cursor = {flow.origin.x, flow.extent.y + flow.gap.y}; }

void advance_cell(Flow& grid, const Rect& placed) {
  const std::size_t column = grid.count % grid.column_widths.size();
  float& width = grid.column_widths[column];
  width = std::max(width, placed.width());
  // A cell of 30 in a column that was 80 wide in the last frame, with a gap of 8, moves the cursor
  // by 88.
  grid.cursor.x += std::max(width, last_size(column_id(grid, column)).x) + grid.gap.x;
  if (column + 1 == grid.column_widths.size()) start_line(grid);
}

}  // namespace

Flow& current_flow() { return context().flows.back(); }

Vec2 next_position(Vec2 expected_size) {
  Flow& flow = current_flow();
  // The first widget of a line never wraps, or one wider than the flow would leave an empty line
  // above it.
  if (flow.kind == Flow::Kind::wrapping_row && flow.cursor.x > flow.origin.x &&
      flow.cursor.x + expected_size.x > flow.right) {
    start_line(flow);
  }
  Vec2 slack{0, std::max(flow.min_line_height - expected_size.y, 0.0f)};
  if (flow.kind == Flow::Kind::centred) {
    slack.x = std::max(flow.right - flow.origin.x - expected_size.x, 0.0f);
  }
  return {std::floor(flow.cursor.x + slack.x / 2), flow.cursor.y + std::floor(slack.y / 2)};
}

void advance(const Rect& placed) {
  Flow& flow = current_flow();
  // Must grow before the cursor moves: a finished grid line starts the next one below `extent`, so
  // that its tallest cell counts.
  flow.extent = {std::max(flow.extent.x, placed.right),
                 std::max({flow.extent.y, placed.bottom, flow.cursor.y + flow.min_line_height})};
  if (flow.stacks()) {
    flow.cursor.y = placed.bottom + flow.gap.y;
  } else if (flow.kind == Flow::Kind::grid) {
    advance_cell(flow, placed);
  } else {
    flow.cursor.x = placed.right + flow.gap.x;
  }
  ++flow.count;
  context().last_rect = placed;
}

void push_flow(Flow flow, Vec2 origin, float right) {
  flow.origin = flow.cursor = flow.extent = origin;
  flow.right = right;
  context().flows.push_back(std::move(flow));
}

Flow pop_flow() {
  Flow flow = std::move(current_flow());
  context().flows.pop_back();
  for (std::size_t column = 0; column < flow.column_widths.size(); ++column) {
    remember_size(column_id(flow, column), {flow.column_widths[column], 0});
  }
  return flow;
}

void begin_content(bool fits_content) {
  ImGuiWindow& window = *ImGui::GetCurrentWindow();
  window.DrawList->_FringeScale = 1 / pixels_per_point();
  push_flow({.fits_content = fits_content}, from_native(window.DC.CursorStartPos),
            window.ContentRegionRect.Max.x);
}

Vec2 end_content() {
  const Flow flow = pop_flow();
  // The toolkit measures its window's content up to this point.
  ImGui::GetCurrentWindow()->DC.CursorMaxPos = native(flow.extent);
  return flow.size();
}

}  // namespace quorvane::ui
