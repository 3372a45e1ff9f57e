// The pen, the line and the ellipse, as the cells they cover. Images and stroke fonts both draw
// with these, so the rules are part of two file formats and must not change.
#pragma once

#include <pxops/geometry.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace pxops::raster {

// The offsets that a pen covers around the cell it is put down on, row by row from the top: one
// cell below 2, a square for 2, a plus for 3, then discs. An even pen reaches one cell further
// right and down than left and up.
std::vector<Point> pen(int32_t thickness);

// Calls plot(x, y) once for each cell of Bresenham's line, in order, both ends included.
// Mirrored ends give mirrored cells.
template <class Plot>
void line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Plot&& plot) {
  const int64_t dx = std::abs(int64_t{x1} - x0);
  const int64_t dy = std::abs(int64_t{y1} - y0);
  const int32_t step_x = x1 > x0 ? 1 : -1;
  const int32_t step_y = y1 > y0 ? 1 : -1;
  int64_t error = dx - dy;
  for (;;) {
    plot(x0, y0);
    if (x0 == x1 && y0 == y1) return;
    const int64_t doubled = 2 * error;
    if (doubled >= -dy) {
      error -= dy;
      x0 += step_x;
    }
    if (doubled <= dx) {
      error += dx;
      y0 += step_y;
    }
  }
}

// Calls plot(x, y) for each cell of the midpoint ellipse inscribed in the box, some more than
// once. A box 1 or 2 cells across is covered whole; an empty box gives nothing. A narrow, tall
// ellipse may stop a row short of its box at either end. Sides up to 2^19 do not overflow.
template <class Plot>
void ellipse(int32_t x, int32_t y, int32_t w, int32_t h, Plot&& plot) {
  if (w < 1 || h < 1) return;
  if (w < 3 || h < 3) {
    for (int32_t row = 0; row < h; ++row) {
      for (int32_t column = 0; column < w; ++column) plot(x + column, y + row);
    }
    return;
  }

  const int64_t a = w - 1;
  const int64_t b = h - 1;
  const int32_t odd = (h - 1) % 2;
  int64_t dx = 4 * (1 - a) * b * b;
  int64_t dy = 4 * (odd + 1) * a * a;
  int64_t error = dx + dy + odd * a * a;
  int32_t left = x;
  int32_t right = x + w - 1;
  int32_t lower = y + h / 2;
  int32_t upper = lower - odd;
  const auto plot_quadrants = [&](int32_t west, int32_t east) {
    plot(east, lower);
    plot(west, lower);
    plot(west, upper);
    plot(east, upper);
  };

  do {
    plot_quadrants(left, right);
    const int64_t doubled = 2 * error;
    if (doubled <= dy) {
      ++lower;
      --upper;
      dy += 8 * a * a;
      error += dy;
    }
    if (doubled >= dx || 2 * error > dy) {
      ++left;
      --right;
      dx += 8 * b * b;
      error += dx;
    }
  } while (left <= right);

  // The two sides of a narrow ellipse meet before they reach its tips.
  for (; lower - upper < b; ++lower, --upper) plot_quadrants(left - 1, right + 1);
}

}  // namespace pxops::raster
