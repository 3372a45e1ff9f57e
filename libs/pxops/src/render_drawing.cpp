// The ops that change cells, and the groups that they may draw into.
#include "op_text.h"
#include "render_state.h"
#include "stamp.h"

namespace pxops {

using optext::fail;

// The check for ops after `sdf` and the writer both rely on this list. A new drawing op missing
// from it would be let through after an `sdf` line and written even where it had missed an earlier
// canvas.
bool draws(const Op& op) {
  return op.is<ClearOp>() || op.is<PixelOp>() || op.is<LineOp>() || op.is<PolyOp>() ||
         op.is<RectOp>() || op.is<EllipseOp>() || op.is<FloodOp>() || op.is<MirrorOp>() ||
         op.is<CopyOp>() || op.is<PlaceOp>() || op.is<RunOp>();
}

Result<void> RenderState::apply(const ClearOp&) {
  // Clearing fills the surface with the current paint, not with index 0.
  fill_rect(surface(), surface().area(), paint());
  return {};
}

Result<void> RenderState::apply(const PixelOp& op) {
  if (op.points.empty()) return check_as_text(op);
  for (const Point point : op.points) surface().set(point, style_.colour);
  return {};
}

Result<void> RenderState::apply(const RunOp& op) {
  if (op.colours.empty()) return check_as_text(op);
  // All colours are resolved before the first cell is set, so a run with an unknown colour draws
  // nothing. Three colours from x = 4 go to columns 4, 5 and 6.
  OPTEXT_TRY(const std::vector<Cell> colours, resolve_colours(op.colours));
  int32_t x = op.x;
  for (const Cell colour : colours) surface().set({x++, op.y}, colour);
  return {};
}

Result<void> RenderState::apply(const LineOp& op) {
  stroke_line(surface(), {op.x0, op.y0}, {op.x1, op.y1}, style_.pen, style_.colour);
  return {};
}

Result<void> RenderState::apply(const PolyOp& op) {
  if (op.points.size() < 2) return check_as_text(op);
  stroke_poly(surface(), op.points, op.close, style_.pen, style_.colour);
  return {};
}

Result<void> RenderState::apply(const RectOp& op) {
  if (op.fill) {
    fill_rect(surface(), op.rect, paint());
  } else {
    stroke_rect(surface(), op.rect, style_.pen, style_.colour);
  }
  return {};
}

Result<void> RenderState::apply(const EllipseOp& op) {
  if (op.fill) {
    fill_ellipse(surface(), op.rect, paint());
  } else {
    stroke_ellipse(surface(), op.rect, style_.pen, style_.colour);
  }
  return {};
}

Result<void> RenderState::apply(const FloodOp& op) {
  // A flood needs a start cell on the surface, whereas the other shapes may lie partly or wholly
  // outside it.
  if (!surface().contains({op.x, op.y})) {
    return fail("flood starts outside the surface ({}, {})", op.x, op.y);
  }
  flood(surface(), {op.x, op.y}, paint());
  return {};
}

Result<void> RenderState::apply(const MirrorOp& op) {
  // Without an area the whole current surface is mirrored.
  mirror(surface(), op.axis, op.area.value_or(surface().area()));
  return {};
}

Result<void> RenderState::apply(const CopyOp& op) {
  copy(surface(), op.rect, {op.dx, op.dy}, op.transform);
  return {};
}

Result<void> RenderState::apply(const GroupOp& op) {
  if (op.w < 1 || op.h < 1) return check_as_text(op);
  if (open_group_) return fail("groups do not nest: close the one before with }}");
  if (group_indexes_.contains(op.name)) return fail("group \"{}\" is already defined", op.name);
  // Each side is bounded before the two are multiplied below. The total counts only groups that
  // pass every check.
  if (op.w > max_side || op.h > max_side) return fail("a group is at most {0}×{0}", max_side);
  if (group_cells_ + op.w * op.h > max_group_cells) {
    return fail("the groups hold at most {} cells in all", max_group_cells);
  }
  group_cells_ += op.w * op.h;
  // Keeps a copy of the style for close_group() to restore. The group itself starts out with the
  // style of its surroundings. Its name is not registered until it closes, so it cannot be placed
  // inside itself.
  open_group_ = {op.name, Surface(op.w, op.h, empty_cell), style_, line_};
  return {};
}

Result<void> RenderState::apply(const EndOp&) {
  if (!open_group_) return fail("}} without a group");
  close_group();
  return {};
}

Result<void> RenderState::apply(const PlaceOp& op) {
  const auto found = group_indexes_.find(op.name);
  if (found == group_indexes_.end()) {
    if (open_group_ && open_group_->name == op.name) {
      return fail("group \"{}\" cannot place itself", op.name);
    }
    return fail("no group named \"{}\" above this line", op.name);
  }
  const Group& group = render_.groups[found->second];
  const Rect placed = placed_rect({op.x, op.y}, group.width, group.height, op.transform);
  // Stored before anything is drawn, so the rectangle is known even if no cell lands on the
  // surface.
  render_.drawn[line_] = placed;

  // Starts with each colour mapped to itself. Pairs are entered by source colour and do not chain:
  // 1 to 2 and 2 to 3 leave 1 mapped to 2. For a repeated source the last pair counts.
  RecolourMap colours = unchanged_colours();
  for (const Recolour& pair : op.recolours) {
    OPTEXT_TRY(const Cell from, resolve_colour(pair.from));
    OPTEXT_TRY(colours[from], resolve_colour(pair.to));
  }
  place(surface(), group, {op.x, op.y}, op.transform, colours);
  return op.region ? add_region(*op.region, placed) : Result<void>();
}

// The names bound here refer into open_group_, so it is reset last. The index is taken before the
// group is appended, which makes it the group's position in the list.
void RenderState::close_group() {
  auto& [name, buffer, outer_style, line] = *open_group_;
  style_ = std::move(outer_style);
  group_indexes_.emplace(name, render_.groups.size());
  render_.groups.push_back(
      {name, buffer.read(buffer.area()), line, buffer.width(), buffer.height()});
  open_group_.reset();
}

}  // namespace pxops
