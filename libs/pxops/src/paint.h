// What fills draw with: one colour, a pattern of two, or a ramp laid out by a gradient or noise.
// Paints are anchored to the surface's top-left cell, so neighbouring fills line up.
#pragma once

#include <pxops/op.h>

#include <variant>
#include <vector>

#include "surface.h"

namespace pxops {

struct PlainPaint {
  Cell colour;
};

struct PatternPaint {
  uint16_t tile;  // bit y * 4 + x selects `a`
  Cell a;
  Cell b;
};

struct RampPaint {
  std::variant<Gradient, Noise> source;
  std::vector<Cell> colours;  // at least two
  bool stepped;
};

using Paint = std::variant<PlainPaint, PatternPaint, RampPaint>;

// The cells that a mask selects, as `PatternPaint::tile`.
uint16_t tile_of(const Mask& mask);

// Paints the cells of row y from `left` to `right`, both included, that lie on the surface.
void paint_span(Surface& surface, int32_t y, int32_t left, int32_t right, const Paint& paint);

}  // namespace pxops
