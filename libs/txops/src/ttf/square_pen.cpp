// The square pen, which draws as a pixel font looks: square dots, flat ends and sharp joins. Each
// segment is a band, closed at either side by a cut chosen from the strokes that meet it there.
#include <type_traits>
#include <variant>

#include "distance_grid.h"
#include "outline.h"

namespace txops::outline {
namespace {

// How many radii a mitre may stand out; a sharper join is rounded.
constexpr double mitre_limit = 3;
// The sine of half the angle from which a slanted stroke is mitred to a level or upright one.
constexpr double open_join = 0.6;
// The two sides of a mitre overlap by this much, so that no seam opens between them.
constexpr double mitre_overlap = 0.001;
constexpr double same_place = 1e-6;
constexpr double no_slant = 1e-9;

using Coordinate = double CellPoint::*;

// A half disc in place of a cut.
struct Round {};

// A flat end across x or y.
struct Axis {
  Coordinate axis;
  double offset, sign;
  double distance(CellPoint point) const { return (point.*axis - offset) * sign; }
};

struct Plane {
  double reach;  // How far the cut band may stand out from its end point.
  CellPoint origin, normal;
  double distance(CellPoint point) const { return dot(point - origin, normal) - mitre_overlap; }
};

struct Corner {
  Axis first, second;
  double distance(CellPoint point) const {
    return std::max(first.distance(point), second.distance(point));
  }
};

using Cut = std::variant<Round, Axis, Plane, Corner>;

// One end of a segment.
struct End {
  CellPoint point;
  CellPoint outwards;

  End(CellPoint at, CellPoint neighbour) : point(at), outwards(unit(at - neighbour)) {}

  Coordinate main_axis() const {
    return std::fabs(outwards.x) <= std::fabs(outwards.y) ? &CellPoint::y : &CellPoint::x;
  }
  double sign(Coordinate axis) const { return std::copysign(1.0, outwards.*axis); }
  bool axis_aligned() const {
    return std::fabs(outwards.x) < no_slant || std::fabs(outwards.y) < no_slant;
  }
  bool diagonal() const {
    return std::fabs(std::fabs(outwards.x) - std::fabs(outwards.y)) < same_place;
  }
  bool meets(const End& other) const {
    return std::fabs(point.x - other.point.x) < same_place &&
           std::fabs(point.y - other.point.y) < same_place;
  }
  bool heads_with(const End& other) const {
    return main_axis() == other.main_axis() && sign(main_axis()) == other.sign(main_axis());
  }
  double sine_of_half_angle(const End& other) const {
    return std::sqrt((1 - std::clamp(dot(outwards, other.outwards), -1.0, 1.0)) * 0.5);
  }
};

// A polyline that stays on one point has no direction, and is drawn as a square.
bool is_stroke(const Polyline& points) {
  return std::ranges::any_of(points, [&](CellPoint point) { return point != points.front(); });
}

// The start and then the end of each polyline that is a stroke.
using StrokeEnds = std::vector<End>;

StrokeEnds stroke_ends(std::span<const Polyline> polylines) {
  StrokeEnds ends;
  for (const Polyline& points : polylines) {
    if (!is_stroke(points)) continue;
    ends.emplace_back(points[0], points[1]);
    ends.emplace_back(points.back(), points[points.size() - 2]);
  }
  return ends;
}

bool passes_through(const Polyline& points, CellPoint point) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (std::sqrt(squared_distance_to_segment(point, points[i - 1], points[i])) < same_place) {
      return true;
    }
  }
  return false;
}

class SquarePen {
 public:
  SquarePen(std::span<const Polyline> polylines, double radius, DistanceGrid& grid)
      : polylines_(polylines), ends_(stroke_ends(polylines)), radius_(radius), grid_(grid) {}

  void draw() {
    auto end = ends_.cbegin();
    for (const Polyline& points : polylines_) {
      if (is_stroke(points)) {
        draw_stroke(points, end_cap(points, end[0]), end_cap(points, end[1]));
        end += 2;
      } else {
        draw_square(points.front());
      }
    }
  }

 private:
  // Half a pen beyond `at`, on the side that `end` heads for.
  Axis flat(CellPoint at, const End& end, Coordinate axis) const {
    return {axis, at.*axis + radius_ * end.sign(axis), end.sign(axis)};
  }
  Axis flat(const End& end) const { return flat(end.point, end, end.main_axis()); }

  Cut mitre(const End& end, const End& other) const {
    const double sine = end.sine_of_half_angle(other);
    if (sine < 1 / mitre_limit) return Round{};
    return Plane{radius_ / sine, end.point, unit(end.outwards - other.outwards)};
  }

  Cut free_cap(const Polyline& own, const End& end) const {
    for (const Polyline& other : polylines_) {
      if (&other != &own && passes_through(other, end.point)) return Round{};
    }
    if (!end.diagonal()) return flat(end);
    return Plane{1.5 * radius_, end.point + end.outwards * radius_, end.outwards};
  }

  Cut joined_cap(const End& end, const End& other) const {
    const bool side_by_side = end.heads_with(other);
    if (end.axis_aligned() == other.axis_aligned()) {
      return side_by_side ? Cut{flat(end)} : mitre(end, other);
    }
    if (!side_by_side && end.sine_of_half_angle(other) >= open_join) return mitre(end, other);
    if (end.axis_aligned()) return flat(end);
    // The slanted stroke fills the square corner that the straight one leaves.
    const Coordinate across = other.main_axis() == &CellPoint::x ? &CellPoint::y : &CellPoint::x;
    return Corner{flat(end.point, other, other.main_axis()), flat(end.point, end, across)};
  }

  // `end` is one of `ends_`, and belongs to `own`.
  Cut end_cap(const Polyline& own, const End& end) const {
    const End* met = nullptr;
    for (const End& other : ends_) {
      if (&other == &end || !end.meets(other)) continue;
      if (met) return Round{};
      met = &other;
    }
    return met ? joined_cap(end, *met) : free_cap(own, end);
  }

  void draw_square(CellPoint centre) {
    grid_.lower(centre, centre, mitre_limit * radius_ + grid_.step, [&](CellPoint point) {
      return std::max(std::fabs(point.x - centre.x), std::fabs(point.y - centre.y)) - radius_;
    });
  }

  void draw_stroke(const Polyline& points, const Cut& first, const Cut& last) {
    for (std::size_t i = 1; i < points.size(); ++i) {
      const CellPoint from = points[i - 1], to = points[i];
      const Cut start = i == 1 ? first : mitre({from, to}, {from, points[i - 2]});
      const Cut end = i + 1 == points.size() ? last : mitre({to, from}, {to, points[i + 1]});
      std::visit([&](const auto& a, const auto& b) { draw_band(from, to, a, b); }, start, end);
    }
  }

  double extent(const Round&) const { return radius_; }
  double extent(const Plane& plane) const { return std::max(radius_, plane.reach); }
  double extent(const auto&) const { return mitre_limit * radius_; }

  template <class StartCut, class EndCut>
  void draw_band(CellPoint from, CellPoint to, const StartCut& start, const EndCut& end) {
    constexpr bool round_start = std::is_same_v<StartCut, Round>;
    constexpr bool round_end = std::is_same_v<EndCut, Round>;
    const CellPoint direction = unit(to - from);
    const double span = length(to - from);
    grid_.lower(from, to, std::max(extent(start), extent(end)) + grid_.step, [&](CellPoint point) {
      const CellPoint offset = point - from;
      double value = std::max({std::fabs(cross(offset, direction)) - radius_,
                               beyond(start, point, -dot(direction, offset)),
                               beyond(end, point, dot(direction, offset) - span)});
      if (round_start) value = std::min(value, length(offset) - radius_);
      if (round_end) value = std::min(value, length(point - to) - radius_);
      return value;
    });
  }

  // A round side's band stops square at the end point, where the disc takes over.
  static double beyond(const Round&, CellPoint, double past_the_end) { return past_the_end; }
  static double beyond(const auto& cut, CellPoint point, double) { return cut.distance(point); }

  std::span<const Polyline> polylines_;
  StrokeEnds ends_;
  double radius_;
  DistanceGrid& grid_;
};

}  // namespace

std::optional<std::vector<Polygon>> square_pen_contours(std::span<const Polyline> polylines,
                                                        double radius, double step) {
  if (polylines.empty()) return std::vector<Polygon>{};
  auto grid = DistanceGrid::around(polylines, mitre_limit * radius + 2 * step, step);
  if (!grid) return std::nullopt;
  SquarePen(polylines, radius, *grid).draw();
  for (double& value : grid->values) {
    if (std::isinf(value)) value = mitre_limit * radius + step;
  }
  return trace_contours(*grid);
}

}  // namespace txops::outline
