// The grid of cells that a run draws on: the canvas, or the buffer of a group.
#pragma once

#include <pxops/geometry.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace pxops {

// A palette index, or `empty_cell`.
using Cell = uint16_t;

inline Rect intersection(const Rect& a, const Rect& b) {
  const int32_t x = std::max(a.x, b.x);
  const int32_t y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.w, b.x + b.w) - x, std::min(a.y + a.h, b.y + b.h) - y};
}

// The rectangle with these two cells as opposite corners.
inline Rect spanning(Point a, Point b) {
  const auto [left, right] = std::minmax(a.x, b.x);
  const auto [top, bottom] = std::minmax(a.y, b.y);
  return {left, top, right - left + 1, bottom - top + 1};
}

// Spans are short and of every length. Ending on a block that overlaps the one before saves the
// tail of single cells, whose branches cost more than the filling does.
inline void fill_cells(std::span<Cell> cells, Cell value) {
  constexpr size_t block = 16;
  if (cells.size() < block) {
    std::ranges::fill(cells, value);
    return;
  }
  for (size_t i = 0; i + block < cells.size(); i += block) std::fill_n(&cells[i], block, value);
  std::ranges::fill(cells.last<block>(), value);
}

// The smallest rectangle around the cells that were added.
class Bounds {
 public:
  void add(int32_t y, int32_t left, int32_t right) {
    left_ = std::min(left_, left);
    right_ = std::max(right_, right);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
  }

  std::optional<Rect> rect() const {
    if (left_ > right_) return std::nullopt;
    return spanning({left_, top_}, {right_, bottom_});
  }

 private:
  int32_t left_ = std::numeric_limits<int32_t>::max();
  int32_t top_ = std::numeric_limits<int32_t>::max();
  int32_t right_ = -1;
  int32_t bottom_ = -1;
};

// Every write is clipped to the surface and noted for `take_written`.
class Surface {
 public:
  Surface(int32_t width, int32_t height, Cell value)
      : width_(width),
        height_(height),
        pitch_(width + row_gap(width)),
        cells_(offset(0, height), value) {}

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  Rect area() const { return {0, 0, width_, height_}; }
  bool contains(Point p) const { return p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_; }

  const Cell* row(int32_t y) const { return cells_.data() + offset(0, y); }

  // The cells of `part`, which lies on the surface, row by row.
  template <class Value = Cell>
  std::vector<Value> read(const Rect& part) const {
    std::vector<Value> values;
    values.reserve(static_cast<size_t>(part.w * part.h));
    for (int32_t y = part.y; y <= part.last_y(); ++y) {
      values.insert(values.end(), row(y) + part.x, row(y) + part.x + part.w);
    }
    return values;
  }

  void set(Point p, Cell value) {
    if (!contains(p)) return;
    cells_[offset(p.x, p.y)] = value;
    written_.add(p.y, p.x, p.x);
  }

  // Sets every cell for which trace(plot) calls plot(x, y). Unlike many calls of `set`, this keeps
  // the bookkeeping in registers.
  template <class Trace>
  void set_traced(Cell value, Trace&& trace) {
    Bounds written = written_;
    trace([&written, value, cells = cells_.data(), w = width_, h = height_, pitch = pitch_](
              int32_t x, int32_t y) {
      if (x < 0 || x >= w || y < 0 || y >= h) return;
      cells[y * pitch + x] = value;
      written.add(y, x, x);
    });
    written_ = written;
  }

  // Sets the cells of row y from `left` to `right`, both included.
  void set_span(int32_t y, int32_t left, int32_t right, Cell value) {
    fill_cells(claim_span(y, left, right), value);
  }

  // The part of a span that lies on the surface, noted as written, for the caller to fill. It
  // starts at column max(left, 0).
  std::span<Cell> claim_span(int32_t y, int32_t left, int32_t right) {
    left = std::max(left, 0);
    right = std::min(right, width_ - 1);
    if (left > right || y < 0 || y >= height_) return {};
    written_.add(y, left, right);
    return {cells_.data() + offset(left, y), static_cast<size_t>(right - left + 1)};
  }

  // The rectangle around what was written since it was last taken.
  std::optional<Rect> written() const { return written_.rect(); }
  std::optional<Rect> take_written() { return std::exchange(written_, {}).rect(); }

 private:
  // Rows a large power of two apart would crowd a whole column into a few sets of the cache.
  static int32_t row_gap(int32_t width) { return width % 128 == 0 ? 32 : 0; }

  size_t offset(int32_t x, int32_t y) const { return static_cast<size_t>(y * pitch_ + x); }

  int32_t width_;
  int32_t height_;
  int32_t pitch_;
  std::vector<Cell> cells_;
  Bounds written_;
};

}  // namespace pxops
