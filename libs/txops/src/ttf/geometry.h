// Points and segments in design cells. One rounding more or less can move a point of an outline, so
// the order of the operations here is fixed.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace txops::outline {

struct CellPoint {
  double x = 0, y = 0;
  bool operator==(const CellPoint&) const = default;
};

// Open, and never empty: one point is a dot.
using Polyline = std::vector<CellPoint>;

// Closed, the closing point not repeated, with the ink on its right.
using Polygon = std::vector<CellPoint>;

inline CellPoint operator+(CellPoint a, CellPoint b) { return {a.x + b.x, a.y + b.y}; }
inline CellPoint operator-(CellPoint a, CellPoint b) { return {a.x - b.x, a.y - b.y}; }
inline CellPoint operator*(CellPoint a, double scale) { return {a.x * scale, a.y * scale}; }
inline double dot(CellPoint a, CellPoint b) { return a.x * b.x + a.y * b.y; }
inline double cross(CellPoint a, CellPoint b) { return a.x * b.y - a.y * b.x; }
inline double squared_length(CellPoint a) { return dot(a, a); }
inline double length(CellPoint a) { return std::sqrt(squared_length(a)); }

// The unit vector along `a`; zero for zero.
inline CellPoint unit(CellPoint a) {
  const double size = length(a);
  return size > 0 ? CellPoint{a.x / size, a.y / size} : CellPoint{};
}

inline double squared_distance_to_segment(CellPoint point, CellPoint from, CellPoint to) {
  const CellPoint along = to - from;
  const CellPoint offset = point - from;
  const double span = squared_length(along);
  if (span == 0) return squared_length(offset);
  return squared_length(offset - along * std::clamp(dot(offset, along) / span, 0.0, 1.0));
}

}  // namespace txops::outline
