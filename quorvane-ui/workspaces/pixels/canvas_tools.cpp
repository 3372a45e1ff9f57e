/*
 * Turns the pointer's state in each frame into edits of the document, a new selection or a new
 * tool colour. CanvasTools::handle first drops a stale drag, then follows, presses and releases,
 * in that order. A press may store a Drag and open a gesture, following rewrites the drag's line
 * under that gesture, and the release closes it. The gesture must be open before the first write,
 * or the drag would not be a single undo step. The hover and cursor queries read the same drag and
 * change nothing.
 */
#include "workspaces/pixels/canvas_tools.h"

#include <optext/overloaded.h>
#include <pxops/raster.h>

#include <algorithm>
#include <cstdlib>

#include "workspaces/pixels/canvas_content.h"
#include "workspaces/pixels/drawn_op.h"

namespace quorvane {
namespace {

using pxops::Op;
using pxops::Point;

constexpr float handle_reach = 7;  // In points, around a vertex or an edge.

// None also for a cell so far out that no op could name it.
std::optional<Point> cell_under(const CanvasPointer& pointer, const CanvasView& view) {
  if (!pointer.position) return std::nullopt;
  const Point cell = view.cell_at(*pointer.position);
  const auto [least, most] = std::minmax(cell.x, cell.y);
  if (least < -pxops::max_number || most > pxops::max_number) return std::nullopt;
  return cell;
}

bool reads_back(Op& op) {
  // The fields point into the op itself, and both limits are allowed values.
  return std::ranges::all_of(op.number_fields(), [](const pxops::NumberField& field) {
    return *field.value >= field.least && *field.value <= field.most;
  });
}

// What a press with one of the six dragging tools draws.
Op first_mark(Tool tool, Point cell) {
  // A shape starts as the one pressed cell, so a click without movement still draws something.
  const pxops::Rect box{cell.x, cell.y, 1, 1};
  if (tool == Tool::Pencil) return pxops::PixelOp{{cell}};
  if (tool == Tool::Line) return pxops::LineOp{cell.x, cell.y, cell.x, cell.y};
  if (tool == Tool::Rect || tool == Tool::FillRect)
    return pxops::RectOp{box, tool == Tool::FillRect};
  return pxops::EllipseOp{box, tool == Tool::FillEllipse};
}

// The pointer may skip cells between frames; each cell on the way is listed once.
void extend_path(std::vector<Point>& points, Point from, Point to) {
  pxops::raster::line(from.x, from.y, to.x, to.y, [&](std::int32_t x, std::int32_t y) {
    if (std::ranges::find(points, Point{x, y}) == points.end()) points.push_back({x, y});
  });
}

Op extended_stroke(Op op, Point start, Point last, Point to) {
  // The start may lie on either side, and both end cells are covered. From x 5 to x 2 the box
  // begins at 2 and is 4 wide.
  const pxops::Rect box{std::min(start.x, to.x), std::min(start.y, to.y),
                        std::abs(to.x - start.x) + 1, std::abs(to.y - start.y) + 1};
  // Only the pencil builds on the last cell. The other shapes are made anew from the start, so
  // they can shrink again.
  if (auto* pixel = op.as<pxops::PixelOp>()) extend_path(pixel->points, last, to);
  if (auto* line = op.as<pxops::LineOp>()) *line = {start.x, start.y, to.x, to.y};
  if (auto* rect = op.as<pxops::RectOp>()) rect->rect = box;
  if (auto* ellipse = op.as<pxops::EllipseOp>()) ellipse->rect = box;
  return op;
}

void pick_colour(PixelWorkspace& workspace, Point cell) {
  const std::optional<std::uint8_t> index = canvas_index_at(workspace.document, cell);
  // A cell with nothing drawn leaves the tool's colour as it was.
  if (!index) return;
  const std::vector<std::string>& names = workspace.document.result().names;
  workspace.tools.colour = *index < names.size() ? pxops::ColourRef::named(names[*index])
                                                 : pxops::ColourRef::indexed(*index);
}

}  // namespace

std::optional<Handles> selected_handles(const PixelWorkspace& workspace) {
  const std::optional<std::size_t> line = selected_picture_line(workspace.document);
  const Op* op = line ? workspace.document.line(*line).op() : nullptr;
  return op ? op_handles(*op, workspace.canvas) : std::nullopt;
}

std::string tool_text(Tool tool, bool handles_shown) {
  if (handles_shown && tool == Tool::Select) {
    return "Select — drag the shape to move it, or a vertex · Alt-click an edge to add one · "
           "Ctrl-click a vertex to remove it";
  }
  return fmt::format("{} — {}{}", tool_info(tool).name, tool_info(tool).hint,
                     handles_shown ? " (Select, V, drags the vertices)" : "");
}

Gesture CanvasTools::Drag::gesture() const {
  // A stroke opens its gesture before its line exists, so it can't name one. The other drags work
  // on an existing line and carry its number.
  return std::holds_alternative<StrokeDrag>(kind) ? stroke_gesture() : Gesture{"canvas drag", line};
}

Op CanvasTools::Drag::reshaped(const Op& op, Point to) const {
  const auto stroke = [&](const StrokeDrag& drag) {
    return extended_stroke(op, drag.start, cell, to);
  };
  const auto vertex = [&](const VertexDrag& drag) {
    // A vertex that can't be moved leaves the op equal, and follow() then writes nothing.
    return move_vertex(op, drag.vertex, to).value_or(op);
  };
  const auto move = [&](const MoveDrag&) {
    Op moved = op;
    // Relative to the last followed cell, not to the press: from 4, 4 to 6, 3 the op moves by 2,
    // -1.
    moved.translate(to.x - cell.x, to.y - cell.y);
    return moved;
  };
  return std::visit(optext::Overloaded{stroke, vertex, move}, kind);
}

void CanvasTools::handle(PixelWorkspace& workspace, const CanvasPointer& pointer) {
  PixelsDocument& document = workspace.document;
  // This comes before everything else because the drag's line number may mean another line by now,
  // and follow() reads the op there unchecked.
  if (drag_ && !document.in_gesture(drag_->gesture())) drag_.reset();

  const std::optional<Point> cell = cell_under(pointer, workspace.canvas);
  // The frame of the release follows too: a quick drag ends in the frame of its last movement.
  if (cell && drag_) follow(document, *cell);
  if (cell && pointer.pressed && !pointer.space) press(workspace, pointer, *cell);
  // Needs no cell, so a drag also ends when the button is let go off the canvas. A press and
  // release within one frame end here too.
  if (drag_ && !pointer.down) release(document);
}

std::optional<std::size_t> CanvasTools::hovered_vertex(const PixelWorkspace& workspace,
                                                       const CanvasPointer& pointer) const {
  const std::optional<Handles> handles = selected_handles(workspace);
  if (!handles) return std::nullopt;
  const auto* dragged = dragging<VertexDrag>();
  // The dragged vertex stays the hovered one even when the pointer has run ahead of it, as it does
  // after a refused step.
  if (dragged && drag_->line == workspace.document.selection()) return dragged->vertex;
  if (workspace.tools.tool != Tool::Select || pointer.space || !pointer.position)
    return std::nullopt;
  return nearest_vertex(*handles, *pointer.position, handle_reach);
}

CanvasCursor CanvasTools::cursor(const PixelWorkspace& workspace,
                                 const CanvasPointer& pointer) const {
  const bool selecting = workspace.tools.tool == Tool::Select && !pointer.space;
  // Vertices are asked first, since they lie on the shape and take the press before it.
  if (selecting && hovered_vertex(workspace, pointer)) {
    return dragging<VertexDrag>() ? CanvasCursor::Grabbing : CanvasCursor::Grab;
  }
  // Until the op has really moved, the press may still turn out to be a click.
  if (const auto* move = dragging<MoveDrag>(); move && move->moved) return CanvasCursor::Grabbing;
  const std::optional<Point> cell = cell_under(pointer, workspace.canvas);
  const bool on_shape = selecting && cell && is_on_selected_rect(workspace.document, *cell);
  return on_shape ? CanvasCursor::Move : CanvasCursor::Plain;
}

void CanvasTools::press(PixelWorkspace& workspace, const CanvasPointer& pointer, Point cell) {
  PixelsDocument& document = workspace.document;
  const PixelTools& tools = workspace.tools;
  if (tools.tool == Tool::Select) {
    if (!press_on_vertices(workspace, pointer, cell)) press_to_select(document, cell);
  } else if (tools.tool == Tool::Pick) {
    pick_colour(workspace, cell);
  } else if (tools.tool == Tool::Flood) {
    // A fill is complete with the press: it gets no gesture of its own and starts no drag.
    insert_drawn_op(document, tools, pxops::FloodOp{cell.x, cell.y});
  } else {
    document.begin_gesture(stroke_gesture());
    // The returned line is the op's own, which may lie below setting lines inserted along with it.
    const std::size_t line =
        insert_drawn_op(document, tools, first_mark(tools.tool, cell), stroke_gesture());
    drag_ = Drag{StrokeDrag{cell}, line, cell};
  }
}

// True when the press was meant for a vertex, even if it changes nothing.
bool CanvasTools::press_on_vertices(PixelWorkspace& workspace, const CanvasPointer& pointer,
                                    Point cell) {
  const std::optional<Handles> handles = selected_handles(workspace);
  if (!handles) return false;
  PixelsDocument& document = workspace.document;
  // Handles exist only for a selected line that has an op, so neither of these two can be empty.
  // The op is copied because the line is rewritten below.
  const std::size_t line = *document.selection();
  const Op op = *document.line(line).op();

  if (const auto vertex = nearest_vertex(*handles, *pointer.position, handle_reach)) {
    if (!pointer.ctrl) {
      // The drag counts from the vertex's own cell. If the press fell on a neighbouring cell, the
      // next frame brings the vertex there.
      begin(document, {VertexDrag{*vertex}, line, (*op_points(op))[*vertex]});
    } else if (const std::optional<Op> fewer = remove_vertex(op, *vertex)) {
      document.set_line_op(line, *fewer);
    }
    return true;
  }

  if (!pointer.alt) return false;
  const auto index = nearest_polygon_edge(*handles, *pointer.position, handle_reach);
  // The index found for the edge is also the new vertex's place in the op, so the drag below takes
  // hold of that vertex.
  const std::optional<Op> more = index ? insert_vertex(op, *index, cell) : std::nullopt;
  if (!more) return false;
  // Opened before the write, so that adding the vertex and dragging it are undone together.
  begin(document, {VertexDrag{*index}, line, cell});
  document.set_line_op(line, *more, drag_->gesture());
  return true;
}

// A press on the selected op keeps it selected, so that it can be dragged from under another.
void CanvasTools::press_to_select(PixelsDocument& document, Point cell) {
  if (const std::optional<std::size_t> hit = hit_line(document, cell)) {
    if (!is_on_selected_rect(document, cell)) document.set_selection(hit);
    begin(document, {MoveDrag{*hit}, *document.selection(), cell});
  } else if (!shown_picture(document).group()) {
    document.set_selection(std::nullopt);
  }
}

void CanvasTools::begin(PixelsDocument& document, const Drag& drag) {
  drag_ = drag;
  document.begin_gesture(drag.gesture());
}

void CanvasTools::follow(PixelsDocument& document, Point cell) {
  if (cell == drag_->cell) return;
  const Op& op = *document.line(drag_->line).op();
  Op next = drag_->reshaped(op, cell);
  // The followed cell stays behind on a refused step. If going from 10 to 12 is refused, a later
  // step to 11 moves the op by 1 and loses nothing.
  if (!reads_back(next)) return;
  drag_->cell = cell;
  // Without a write `moved` stays false, and the press still counts as a click.
  if (next == op) return;
  document.set_line_op(drag_->line, next, drag_->gesture());
  if (auto* move = std::get_if<MoveDrag>(&drag_->kind)) move->moved = true;
}

void CanvasTools::release(PixelsDocument& document) {
  if (const auto* move = dragging<MoveDrag>(); move && !move->moved && move->hit != drag_->line) {
    document.set_selection(move->hit);
  }
  document.end_gesture();
  drag_.reset();
}

}  // namespace quorvane
