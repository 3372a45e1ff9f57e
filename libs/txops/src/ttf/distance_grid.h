// A glyph's ink sampled as signed distances, and the polygons along their zero level.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "geometry.h"

namespace txops::outline {

inline constexpr std::size_t max_samples = 67108864;

struct DistanceGrid {
  CellPoint origin;  // Of the bottom-left sample.
  double step = 1;
  std::size_t columns = 1, rows = 1;
  std::vector<double> values;  // Rows from the bottom; negative inside the ink.

  // A grid of infinities that reaches `margin` beyond every point. Nothing when it would have more
  // than `max_samples`. There is at least one polyline.
  static std::optional<DistanceGrid> around(std::span<const Polyline> polylines, double margin,
                                            double step);

  CellPoint position(std::size_t column, std::size_t row) const {
    return {origin.x + static_cast<double>(column) * step,
            origin.y + static_cast<double>(row) * step};
  }

  // Lowers to `distance(position)` every sample within `reach` of the box between `a` and `b`.
  template <class Distance>
  void lower(CellPoint a, CellPoint b, double reach, Distance distance) {
    const Range across = range(a.x, b.x, reach, origin.x, columns);
    const Range up = range(a.y, b.y, reach, origin.y, rows);
    for (std::size_t row = up.first; row <= up.last; ++row) lower_row(row, across, distance);
  }

  // As `lower`, but of the box's samples only those near the segment from `a` to `b`: every sample
  // within `reach` of it, and some a little farther. A long diagonal costs its length, not its
  // box's area.
  template <class Distance>
  void lower_near(CellPoint a, CellPoint b, double reach, Distance distance) {
    const Range up = range(a.y, b.y, reach, origin.y, rows);
    for (std::size_t row = up.first; row <= up.last; ++row) {
      if (const std::optional<Range> across = near_columns(a, b, reach, row)) {
        lower_row(row, *across, distance);
      }
    }
  }

 private:
  struct Range {
    std::size_t first, last;
  };
  Range range(double a, double b, double reach, double start, std::size_t count) const;

  // Columns of the row that hold every sample within `reach` of the segment; none when no sample
  // of the row is that near.
  std::optional<Range> near_columns(CellPoint a, CellPoint b, double reach, std::size_t row) const;

  template <class Distance>
  void lower_row(std::size_t row, Range across, Distance distance) {
    for (std::size_t column = across.first; column <= across.last; ++column) {
      double& value = values[row * columns + column];
      value = std::min(value, distance(position(column, row)));
    }
  }
};

// Marching squares. The polygons come in the order of their lowest row, then from the left; ink
// that runs off the grid has none.
std::vector<Polygon> trace_contours(const DistanceGrid& grid);

}  // namespace txops::outline
