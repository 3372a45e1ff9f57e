// From pen strokes to TrueType contours.
//
// The strokes are united without clipping polygons: their ink is sampled as distances on a fine
// grid, the zero level is traced, and each polygon is thinned out to the points that matter.
#pragma once

#include <txops/stroke.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geometry.h"

namespace txops::outline {

// In font units, y up from the baseline.
struct OutlinePoint {
  int32_t x = 0, y = 0;
  bool on_curve = false;
  bool operator==(const OutlinePoint&) const = default;
};

// Closed, at least three points, the first on the curve; clockwise around ink.
using Contour = std::vector<OutlinePoint>;
using Outline = std::vector<Contour>;

// The ink of a pen `pen` cells across. Nothing when the strokes span too much to sample.
std::optional<Outline> outline_strokes(std::span<const Stroke> strokes, double pen,
                                       int32_t units_per_cell, bool square_pen);

// The stroke through the centres of its cells: one polyline, or one for each quarter of an arc.
std::vector<Polyline> stroke_polylines(const Stroke& stroke);

// The edge of the ink, sampled every `step` cells. Nothing when that takes too many samples.
std::optional<std::vector<Polygon>> round_pen_contours(std::span<const Polyline> polylines,
                                                       double radius, double step);
std::optional<std::vector<Polygon>> square_pen_contours(std::span<const Polyline> polylines,
                                                        double radius, double step);

// Nothing when the polygon has no area in whole units.
std::optional<Contour> fit_contour(const Polygon& polygon, int32_t units_per_cell);

}  // namespace txops::outline
