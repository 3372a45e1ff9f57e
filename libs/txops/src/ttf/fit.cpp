// Turns a traced polygon into a quadratic contour. No curve is fitted: the polygon is thinned out
// (Douglas-Peucker), and every point that is neither a corner nor between straight edges is marked
// off the curve, where TrueType's implied midpoints make a run of them smooth.
#include <optext/saturate.h>

#include <utility>

#include "outline.h"

namespace txops::outline {
namespace {

// At 100 units per cell this is 2.5 units; an edge then counts as straight below a deviation of
// 0.375 units and above a length of 12.5.
constexpr double tolerance_in_cells = 0.025;
// The share of the tolerance within which an edge counts as straight.
constexpr double straightness = 0.15;
constexpr double shortest_straight_edge_in_cells = 0.125;
constexpr double corner_angle = 0.6981317007977318;  // 40 degrees

struct Vertex {
  CellPoint at;
  double deviation = 0;  // Of the points that the edge from here to the next vertex replaces.
};

std::size_t farthest_from_first(const Polygon& points) {
  std::size_t farthest = 1;
  for (std::size_t i = 2; i < points.size(); ++i) {
    if (squared_length(points[i] - points[0]) >= squared_length(points[farthest] - points[0])) {
      farthest = i;
    }
  }
  return farthest;
}

std::vector<Vertex> simplified(const Polygon& points, double tolerance) {
  std::vector<Vertex> kept;
  if (points.size() <= 3) {
    for (const CellPoint point : points) kept.push_back({point});
    return kept;
  }
  const std::size_t split = farthest_from_first(points);
  // A closed polygon has no ends to measure from, so it is cut at point 0 and at the point
  // farthest from it. An end equal to `points.size()` means point 0 again. The span from 0 is on
  // top of the stack, to be taken first.
  std::vector<std::pair<std::size_t, std::size_t>> spans{{split, points.size()}, {0, split}};
  while (!spans.empty()) {
    const auto [first, last] = spans.back();
    spans.pop_back();
    const CellPoint from = points[first], to = points[last % points.size()];
    double deviation = 0;
    std::size_t worst = first;
    for (std::size_t i = first + 1; i < last; ++i) {
      const double distance = std::sqrt(squared_distance_to_segment(points[i], from, to));
      if (distance <= deviation) continue;
      deviation = distance;
      worst = i;
    }
    if (deviation > tolerance) {
      // The later half goes in first, so that the earlier one is taken next and the vertices come
      // out in polygon order. `worst` lies strictly between the ends, so both halves are shorter
      // and the loop ends.
      spans.emplace_back(worst, last);
      spans.emplace_back(first, worst);
    } else {
      // Only the start is kept: the end is the start of the next span, or point 0, which is kept
      // already.
      kept.push_back({from, deviation});
    }
  }
  return kept;
}

double whole_units(double value) { return optext::saturate<int32_t>(std::round(value)); }

// On whole units, with no vertex on top of the one before it.
std::vector<Vertex> rounded(const std::vector<Vertex>& vertices) {
  std::vector<Vertex> whole;
  for (const Vertex& vertex : vertices) {
    const CellPoint at{whole_units(vertex.at.x), whole_units(vertex.at.y)};
    if (!whole.empty() && whole.back().at == at) {
      // The larger deviation stays, so that an edge that replaced stray points does not pass for
      // straight once merged.
      whole.back().deviation = std::max(whole.back().deviation, vertex.deviation);
    } else {
      whole.push_back({at, vertex.deviation});
    }
  }
  if (whole.size() > 1 && whole.back().at == whole.front().at) whole.pop_back();
  return whole;
}

bool has_area(const std::vector<Vertex>& vertices) {
  double twice_area = 0;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    twice_area += cross(vertices[i].at, vertices[(i + 1) % vertices.size()].at);
  }
  // On whole units twice the area is a whole number, so this turns away only zero, which one or
  // two vertices always give.
  return std::fabs(twice_area) >= 1;
}

Contour marked(const std::vector<Vertex>& vertices, double tolerance, double shortest_straight) {
  const auto straight = [&](const Vertex& start, CellPoint edge) {
    // The deviation is that of the edge leaving `start`, so the edge into a vertex is judged by
    // the vertex before it.
    return start.deviation < straightness * tolerance &&
           squared_length(edge) > shortest_straight * shortest_straight;
  };
  Contour contour;
  const std::size_t count = vertices.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vertex& before = vertices[(i + count - 1) % count];
    const Vertex& here = vertices[i];
    const CellPoint in = here.at - before.at, out = vertices[(i + 1) % count].at - here.at;
    // The turn between the edges, 0 for straight on: from (10, 0) to (10, 5) it is atan2(50, 100),
    // about 27 degrees and no corner.
    const bool corner = std::fabs(std::atan2(cross(in, out), dot(in, out))) > corner_angle;
    contour.push_back({optext::saturate<int32_t>(here.at.x), optext::saturate<int32_t>(here.at.y),
                       corner || (straight(before, in) && straight(here, out))});
  }
  return contour;
}

void start_on_curve(Contour& contour) {
  const auto start = std::ranges::find_if(contour, &OutlinePoint::on_curve);
  if (start != contour.end()) {
    std::ranges::rotate(contour, start);
    return;
  }
  // Summed in 64 bits so that it cannot overflow; the shift rounds down, so -3 and 0 give -2.
  const auto midway = [](int64_t a, int64_t b) { return static_cast<int32_t>((a + b) >> 1); };
  const OutlinePoint first = contour.front(), last = contour.back();
  contour.insert(contour.begin(), {midway(last.x, first.x), midway(last.y, first.y), true});
}

}  // namespace

std::optional<Contour> fit_contour(const Polygon& polygon, int32_t units_per_cell) {
  Polygon points = polygon;
  for (CellPoint& point : points) point = point * units_per_cell;
  const double tolerance = tolerance_in_cells * units_per_cell;
  // Thinning comes before rounding, so that deviations are measured on the unrounded points.
  // Rounding can flatten a thin shape, so the area is tested after it; that also keeps an empty
  // contour from `start_on_curve`, which reads the first point.
  const std::vector<Vertex> vertices = rounded(simplified(points, tolerance));
  if (!has_area(vertices)) return std::nullopt;

  Contour contour = marked(vertices, tolerance, shortest_straight_edge_in_cells * units_per_cell);
  start_on_curve(contour);
  return contour;
}

}  // namespace txops::outline
