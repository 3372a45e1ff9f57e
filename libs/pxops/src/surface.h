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
      : width_(width), height_(height), cells_(offset(0, height), value) {}

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  Rect area() const { return {0, 0, width_, height_}; }
  bool contains(Point p) const { return p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_; }

  const std::vector<Cell>& cells() const { return cells_; }
  std::vector<Cell> take_cells() { return std::move(cells_); }
  const Cell* row(int32_t y) const { return cells_.data() + offset(0, y); }

  void set(Point p, Cell value) {
    if (!contains(p)) return;
    cells_[offset(p.x, p.y)] = value;
    written_.add(p.y, p.x, p.x);
  }

  // Sets the cells of row y from `left` to `right`, both included.
  void set_span(int32_t y, int32_t left, int32_t right, Cell value) {
    std::ranges::fill(claim_span(y, left, right), value);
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
  size_t offset(int32_t x, int32_t y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

  int32_t width_;
  int32_t height_;
  std::vector<Cell> cells_;
  Bounds written_;
};

}  // namespace pxops
