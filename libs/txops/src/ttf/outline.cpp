/*
 * Turns pen strokes into contours in font units. Each stroke becomes polylines through the centres
 * of its cells, a single point for a dot, and those of all strokes go together to the round or
 * square pen, so that overlapping strokes come back as one body of ink. The polygons it traces are
 * then fitted to whole units, and any without area drop out. Measures stay in cells until that
 * fitting.
 */
#include "outline.h"

#include <optext/overloaded.h>
#include <optext/saturate.h>

#include <array>
#include <numbers>

namespace txops::outline {
namespace {

constexpr double sample_step = 1.0 / 24;
constexpr double quarter_turn = std::numbers::pi / 2;
// How many cells a chord may stray from its arc.
constexpr double arc_tolerance = 0.002;
constexpr int min_chords = 2, max_chords = 1024;

CellPoint centre_of(int32_t x, int32_t y) { return {x + 0.5, y + 0.5}; }

int chords_per_quarter(double radius) {
  // A chord across angle a strays radius * (1 - cos(a / 2)) from its arc, solved here for the
  // tolerance. Radius 0.5 gives about 0.179 radians, so a quarter turn takes 9 chords.
  const double angle = 2 * std::acos(1 - arc_tolerance / radius);
  return std::clamp(optext::saturate<int>(std::ceil(quarter_turn / angle)), min_chords, max_chords);
}

std::vector<Polyline> arc_polylines(const Arc& arc) {
  // The order must match `turns`: entry n covers the quarter from n to n + 1 right angles, y being
  // up.
  constexpr std::array anticlockwise{quarter::top_right, quarter::top_left, quarter::bottom_left,
                                     quarter::bottom_right};
  const CellPoint centre{arc.box.x + arc.box.w * 0.5, arc.box.y + arc.box.h * 0.5};
  // The path runs through cell centres, half a cell inside the box: a width of 5 gives a radius of
  // 2.
  const CellPoint radii{(arc.box.w - 1) * 0.5, (arc.box.h - 1) * 0.5};
  // The wider radius decides, so the flatter axis stays within tolerance too. The floor of 0.5
  // prevents a division by zero for a box of one cell.
  const int chords = chords_per_quarter(std::max({radii.x, radii.y, 0.5}));

  std::vector<Polyline> polylines;
  for (unsigned turns = 0; turns < anticlockwise.size(); ++turns) {
    if ((arc.quarters & anticlockwise[turns]) == 0) continue;
    Polyline& points = polylines.emplace_back();
    // Both ends are included, so neighbouring quarters meet at a common point.
    for (int i = 0; i <= chords; ++i) {
      const double angle = (static_cast<double>(i) / chords + turns) * quarter_turn;
      points.push_back(centre + CellPoint{radii.x * std::cos(angle), radii.y * std::sin(angle)});
    }
  }
  return polylines;
}

}  // namespace

std::vector<Polyline> stroke_polylines(const Stroke& stroke) {
  using Polylines = std::vector<Polyline>;
  return std::visit(
      optext::Overloaded{
          [](const Line& line) {
            return Polylines{Polyline{centre_of(line.x0, line.y0), centre_of(line.x1, line.y1)}};
          },
          [](const Arc& arc) { return arc_polylines(arc); },
          [](const Dot& spot) { return Polylines{Polyline{centre_of(spot.x, spot.y)}}; },
      },
      stroke);
}

std::optional<Outline> outline_strokes(std::span<const Stroke> strokes, double pen,
                                       int32_t units_per_cell, bool square_pen) {
  // For a square pen 2 cells across the radius is 1 and the lift 0.5: a dot in row 0 moves from y
  // = 0.5 to 1, and its ink starts at 0.
  const double radius = pen * 0.5;
  // A square pen of any width stands on the bottom edge of its cells, as pixels do.
  const double lift = square_pen ? radius - 0.5 : 0;
  std::vector<Polyline> polylines;
  for (const Stroke& stroke : strokes) {
    for (Polyline& polyline : stroke_polylines(stroke)) {
      for (CellPoint& point : polyline) point.y += lift;
      polylines.push_back(std::move(polyline));
    }
  }

  const auto polygons = square_pen ? square_pen_contours(polylines, radius, sample_step)
                                   : round_pen_contours(polylines, radius, sample_step);
  // Too large to sample, which differs from an empty outline: that means there is no ink.
  if (!polygons) return std::nullopt;
  Outline outline;
  for (const Polygon& polygon : *polygons) {
    if (auto contour = fit_contour(polygon, units_per_cell)) outline.push_back(std::move(*contour));
  }
  return outline;
}

}  // namespace txops::outline
