// The round pen: its ink is every point within one radius of a segment.
#include "distance_grid.h"
#include "outline.h"

namespace txops::outline {

std::optional<std::vector<Polygon>> round_pen_contours(std::span<const Polyline> polylines,
                                                       double radius, double step) {
  if (polylines.empty()) return std::vector<Polygon>{};
  auto grid = DistanceGrid::around(polylines, radius + 2 * step, step);
  if (!grid) return std::nullopt;

  // Distances stay squared until every segment is in. The contours are traced through samples
  // within `reach` of their nearest segment, so each segment need lower no others: those keep
  // whatever positive value they end with. A margin of a quarter step keeps rounding out of it.
  const double reach = radius + step;
  const auto draw = [&](CellPoint from, CellPoint to) {
    grid->lower_near(from, to, reach + step / 4,
                     [=](CellPoint point) { return squared_distance_to_segment(point, from, to); });
  };
  for (const Polyline& points : polylines) {
    if (points.size() == 1) draw(points[0], points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) draw(points[i - 1], points[i]);
  }
  for (double& value : grid->values) value = std::isinf(value) ? reach : std::sqrt(value) - radius;
  return trace_contours(*grid);
}

}  // namespace txops::outline
