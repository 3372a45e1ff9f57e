// Points and rectangles on the pixel grid: x counts to the right, y counts down.
#pragma once

#include <cstdint>

namespace pxops {

struct Point {
  int32_t x = 0;
  int32_t y = 0;

  bool operator==(const Point&) const = default;
};

// The cells from (x, y) to (x + w - 1, y + h - 1). A side below 1 makes it empty.
struct Rect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;

  bool empty() const { return w < 1 || h < 1; }
  int32_t last_x() const { return x + w - 1; }
  int32_t last_y() const { return y + h - 1; }
  bool operator==(const Rect&) const = default;
};

}  // namespace pxops
