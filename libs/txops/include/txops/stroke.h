// The three strokes that every glyph is made of.
//
// Coordinates are design cells: x counts right from the pen origin and y up from the baseline, so
// row 0 stands on the baseline.
#pragma once

#include <compare>
#include <cstdint>
#include <variant>

namespace txops {

// A box given by its bottom-left cell and its size in cells.
struct Rect {
  int32_t x = 0, y = 0, w = 1, h = 1;
  auto operator<=>(const Rect&) const = default;
};

// The bits of a set of ellipse quarters.
namespace quarter {
inline constexpr uint8_t top_left = 1;
inline constexpr uint8_t top_right = 2;
inline constexpr uint8_t bottom_left = 4;
inline constexpr uint8_t bottom_right = 8;
inline constexpr uint8_t all = 15;
}  // namespace quarter

// A line between two cells, both included.
struct Line {
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  auto operator<=>(const Line&) const = default;
};

// Some quarters of the ellipse inscribed in a box.
struct Arc {
  uint8_t quarters = quarter::all;
  Rect box;
  auto operator<=>(const Arc&) const = default;
};

// The pen put down once.
struct Dot {
  int32_t x = 0, y = 0;
  auto operator<=>(const Dot&) const = default;
};

using Stroke = std::variant<Line, Arc, Dot>;

// The stroke moved by whole cells.
Stroke moved(const Stroke& stroke, int32_t dx, int32_t dy);

// The stroke mirrored left to right inside columns 0 to `width` - 1.
Stroke flipped_x(const Stroke& stroke, int32_t width);

// The stroke mirrored top to bottom inside rows 0 to `height` - 1.
Stroke flipped_y(const Stroke& stroke, int32_t height);

}  // namespace txops
