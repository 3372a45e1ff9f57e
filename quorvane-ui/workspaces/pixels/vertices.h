// The vertices of `line` and `poly` ops: finding them under the pointer, and changing them.
#pragma once

#include <pxops/op.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "workspaces/pixels/canvas_view.h"

namespace quorvane {

// An op's vertices as they lie on the canvas, measured from the picture's top-left corner.
struct Handles {
  std::vector<CanvasPoint> points;
  bool closed = false;

  // Edge k leads from point k to the next one, or back to the first.
  std::size_t edge_count() const;
  CanvasPoint edge_end(std::size_t edge) const { return points[(edge + 1) % points.size()]; }
};

// None for an op that is neither a `line` nor a `poly`.
std::optional<std::vector<pxops::Point>> op_points(const pxops::Op& op);
std::optional<Handles> op_handles(const pxops::Op& op, const CanvasView& view);

// Of those within the radius; the later of two that are equally near.
std::optional<std::size_t> nearest_vertex(const Handles& handles, CanvasPoint at, float radius);
// The index at which a vertex on the nearest edge within the radius would go. The earlier of two
// edges that are equally near wins.
std::optional<std::size_t> nearest_polygon_edge(const Handles& handles, CanvasPoint at,
                                                float radius);

// Each gives the changed op, or none when the op does not allow the change. Only a `poly` gains or
// loses vertices, and it keeps two, or three when it is closed.
std::optional<pxops::Op> move_vertex(pxops::Op op, std::size_t index, pxops::Point to);
std::optional<pxops::Op> insert_vertex(pxops::Op op, std::size_t index, pxops::Point at);
std::optional<pxops::Op> remove_vertex(pxops::Op op, std::size_t index);

}  // namespace quorvane
