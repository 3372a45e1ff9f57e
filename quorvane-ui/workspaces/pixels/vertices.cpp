/*
 * Turns the points of `line` and `poly` ops into canvas handles, finds the vertex or edge nearest
 * to a position, and builds changed ops. The searches work in canvas units on Handles, while the
 * changes work in picture cells on a copy of the op, so the caller's op stays as it was. The index
 * a search returns is the one that the matching change takes.
 */
#include "workspaces/pixels/vertices.h"

#include <algorithm>

namespace quorvane {
namespace {

// Left squared so that the searches can compare it with a squared radius and need no root.
float squared_distance(CanvasPoint a, CanvasPoint b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

CanvasPoint nearest_on_segment(CanvasPoint a, CanvasPoint b, CanvasPoint p) {
  // Two equal ends would make the division below one by zero.
  if (a == b) return a;
  const float along = (p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y);
  // The share of the way from a to b, held to the segment's ends. For a (0, 0), b (10, 0) and p
  // (4, 3) it is 40 / 100 = 0.4, which gives the point (4, 0).
  const float t = std::clamp(along / squared_distance(a, b), 0.0f, 1.0f);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

std::size_t Handles::edge_count() const {
  // Without this, size() - 1 would wrap round to a huge count.
  if (points.empty()) return 0;
  // Two points have one edge even when closed; three have three when closed and two when open.
  return closed && points.size() > 2 ? points.size() : points.size() - 1;
}

std::optional<std::vector<pxops::Point>> op_points(const pxops::Op& op) {
  if (const auto* poly = op.as<pxops::PolyOp>()) return poly->points;
  if (const auto* line = op.as<pxops::LineOp>()) {
    return std::vector<pxops::Point>{{line->x0, line->y0}, {line->x1, line->y1}};
  }
  return std::nullopt;
}

std::optional<Handles> op_handles(const pxops::Op& op, const CanvasView& view) {
  const auto cells = op_points(op);
  if (!cells) return std::nullopt;
  Handles handles{{}, op.is<pxops::PolyOp>() && op.as<pxops::PolyOp>()->close};
  for (const pxops::Point cell : *cells) handles.points.push_back(view.cell_centre(cell));
  return handles;
}

std::optional<std::size_t> nearest_vertex(const Handles& handles, CanvasPoint at, float radius) {
  std::optional<std::size_t> nearest;
  // Both the limit and the best so far: a vertex exactly at the radius still counts.
  float least = radius * radius;
  for (std::size_t i = 0; i < handles.points.size(); ++i) {
    const float distance = squared_distance(handles.points[i], at);
    if (distance > least) continue;
    least = distance;
    nearest = i;
  }
  return nearest;
}

std::optional<std::size_t> nearest_polygon_edge(const Handles& handles, CanvasPoint at,
                                                float radius) {
  std::optional<std::size_t> nearest;
  float least = radius * radius;
  // Runs backwards because an equal distance replaces the best so far, which leaves the earliest
  // edge as the winner.
  for (std::size_t i = handles.edge_count(); i-- > 0;) {
    const float distance =
        squared_distance(nearest_on_segment(handles.points[i], handles.edge_end(i), at), at);
    if (distance > least) continue;
    least = distance;
    // The new vertex goes between the edge's ends. On the closing edge of a triangle, i is 2 and
    // the result 3, which appends.
    nearest = i + 1;
  }
  return nearest;
}

std::optional<pxops::Op> move_vertex(pxops::Op op, std::size_t index, pxops::Point to) {
  if (auto* poly = op.as<pxops::PolyOp>(); poly && index < poly->points.size()) {
    poly->points[index] = to;
    return op;
  }
  // A `poly` whose index is out of range also comes here, finds no line and gives none.
  const auto* line = op.as<pxops::LineOp>();
  if (line && index == 0) return pxops::LineOp{to.x, to.y, line->x1, line->y1};
  if (line && index == 1) return pxops::LineOp{line->x0, line->y0, to.x, to.y};
  return std::nullopt;
}

std::optional<pxops::Op> insert_vertex(pxops::Op op, std::size_t index, pxops::Point at) {
  auto* poly = op.as<pxops::PolyOp>();
  // An index equal to the size is allowed and appends, as the closing edge needs.
  if (!poly || index > poly->points.size()) return std::nullopt;
  poly->points.insert(poly->points.begin() + static_cast<std::ptrdiff_t>(index), at);
  return op;
}

std::optional<pxops::Op> remove_vertex(pxops::Op op, std::size_t index) {
  auto* poly = op.as<pxops::PolyOp>();
  if (!poly || index >= poly->points.size()) return std::nullopt;
  if (poly->points.size() <= (poly->close ? 3u : 2u)) return std::nullopt;
  poly->points.erase(poly->points.begin() + static_cast<std::ptrdiff_t>(index));
  return op;
}

}  // namespace quorvane
