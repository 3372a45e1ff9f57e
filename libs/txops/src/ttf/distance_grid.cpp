#include "distance_grid.h"

#include <optext/saturate.h>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace txops::outline {
namespace {

// Samples this near the edge count as this far outside it, so that no crossing lies on a sample.
constexpr double least_outside = 1e-9;

// The stretch from a sample to the one on its right, or to the one above.
struct Edge {
  std::size_t column, row;
  bool upward;
  bool operator==(const Edge&) const = default;
};

// Walks from one crossed edge to the next. The way on is worked out from the samples as it is
// needed, which spares a table of links twice as long as the grid.
class Tracer {
 public:
  explicit Tracer(const DistanceGrid& grid) : grid_(grid), visited_(2 * grid.values.size()) {}

  std::vector<Polygon> trace() {
    std::vector<Polygon> polygons;
    for (std::size_t row = 0; row < grid_.rows; ++row) {
      for (std::size_t column = 0; column < grid_.columns; ++column) {
        const bool here = inside(column, row);
        if (column + 1 < grid_.columns && here != inside(column + 1, row)) {
          follow({column, row, false}, polygons);
        }
        if (row + 1 < grid_.rows && here != inside(column, row + 1)) {
          follow({column, row, true}, polygons);
        }
      }
    }
    return polygons;
  }

 private:
  bool inside(std::size_t column, std::size_t row) const {
    return grid_.values[row * grid_.columns + column] < 0;
  }

  double value(std::size_t column, std::size_t row) const {
    const double sample = grid_.values[row * grid_.columns + column];
    return sample < 0 ? sample : std::max(sample, least_outside);
  }

  // False when the edge was visited before.
  bool visit(Edge edge) {
    auto mark = visited_[2 * (edge.row * grid_.columns + edge.column) + edge.upward];
    if (mark) return false;
    mark = true;
    return true;
  }

  void follow(Edge start, std::vector<Polygon>& polygons) {
    Polygon points;
    std::optional<Edge> edge = start;
    for (; edge && visit(*edge); edge = next(*edge)) points.push_back(crossing(*edge));
    if (edge == start && points.size() >= 3) polygons.push_back(std::move(points));
  }

  CellPoint crossing(Edge edge) const {
    const std::size_t column = edge.column + !edge.upward, row = edge.row + edge.upward;
    const double own = value(edge.column, edge.row);
    const CellPoint from = grid_.position(edge.column, edge.row);
    return from + (grid_.position(column, row) - from) * (own / (own - value(column, row)));
  }

  // Steps over the edge with the ink on the right.
  std::optional<Edge> next(Edge edge) const {
    const auto [column, row, upward] = edge;
    if (inside(column, row)) return upward ? leave(column, row, 3) : leave(column, row - 1, 2);
    return upward ? leave(column - 1, row, 1) : leave(column, row, 0);
  }

  // The way out of the square whose bottom-left sample is given; nothing when that is off the grid.
  // Corners and sides count anticlockwise from the bottom left: side k runs from corner k.
  std::optional<Edge> leave(std::size_t column, std::size_t row, std::size_t entry) const {
    if (column >= grid_.columns - 1 || row >= grid_.rows - 1) return std::nullopt;
    const std::array corners{value(column, row), value(column + 1, row), value(column + 1, row + 1),
                             value(column, row + 1)};
    const std::array<Edge, 4> sides{{{column, row, false},
                                     {column + 1, row, true},
                                     {column, row + 1, false},
                                     {column, row, true}}};
    // Only a saddle has two ways out; its middle decides whether the two inked corners join.
    const bool joined = ((corners[0] + corners[1]) + corners[2]) + corners[3] < 0;
    std::size_t side = entry;
    do {
      side = (side + (joined ? 3 : 1)) % 4;
    } while (corners[side] >= 0 || corners[(side + 1) % 4] < 0);
    return sides[side];
  }

  const DistanceGrid& grid_;
  std::vector<bool> visited_;
};

}  // namespace

std::optional<DistanceGrid> DistanceGrid::around(std::span<const Polyline> polylines, double margin,
                                                 double step) {
  CellPoint low = polylines.front().front(), high = low;
  for (const Polyline& polyline : polylines) {
    for (const CellPoint point : polyline) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
  const CellPoint origin{low.x - margin, low.y - margin};
  const double columns = std::ceil((high.x + margin - origin.x) / step) + 1;
  const double rows = std::ceil((high.y + margin - origin.y) / step) + 1;
  if (columns * rows > max_samples) return std::nullopt;

  DistanceGrid grid{origin, step, optext::saturate<std::size_t>(columns),
                    optext::saturate<std::size_t>(rows)};
  grid.values.assign(grid.columns * grid.rows, std::numeric_limits<double>::infinity());
  return grid;
}

DistanceGrid::Range DistanceGrid::range(double a, double b, double reach, double start,
                                        std::size_t count) const {
  const double first = std::floor((std::min(a, b) - reach - start) / step);
  const double last = std::ceil((std::max(a, b) + reach - start) / step);
  return {optext::saturate<std::size_t>(first),
          std::min(optext::saturate<std::size_t>(last), count - 1)};
}

std::optional<DistanceGrid::Range> DistanceGrid::near_columns(CellPoint a, CellPoint b,
                                                              double reach, std::size_t row) const {
  // The stretch of the segment whose points lie within `reach` of the row, as fractions of it.
  const double y = position(0, row).y;
  double low = 0, high = 1;
  if (const double rise = b.y - a.y; rise != 0) {
    low = (y - reach - a.y) / rise;
    high = (y + reach - a.y) / rise;
    if (low > high) std::swap(low, high);
    low = std::max(low, 0.0);
    high = std::min(high, 1.0);
    if (low > high) return std::nullopt;
  } else if (std::abs(y - a.y) > reach) {
    return std::nullopt;
  }
  const double from = a.x + (b.x - a.x) * low, to = a.x + (b.x - a.x) * high;
  return range(from, to, reach, origin.x, columns);
}

std::vector<Polygon> trace_contours(const DistanceGrid& grid) { return Tracer(grid).trace(); }

}  // namespace txops::outline
