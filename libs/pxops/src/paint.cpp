/*
 * Colours a row of cells with a plain colour, a two-colour tile or a ramp. paint_span claims the
 * cells and picks the paint_cells overload for the paint; cell coordinates, not span offsets,
 * choose the place in the 4 × 4 tile, which keeps separate spans in step.
 */
#include "paint.h"

#include <array>

#include "fill.h"

namespace pxops {
namespace {

// The 4 × 4 ordered-dither matrix, row by row.
constexpr std::array<int32_t, 16> bayer{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

size_t place_in_tile(Point cell) { return static_cast<size_t>((cell.y & 3) * 4 + (cell.x & 3)); }

void paint_cells(std::span<Cell> cells, Point, const PlainPaint& paint) {
  fill_cells(cells, paint.colour);
}

void paint_cells(std::span<Cell> cells, Point at, const PatternPaint& paint) {
  for (Cell& cell : cells) {
    cell = (paint.tile >> place_in_tile(at)) & 1 ? paint.a : paint.b;
    ++at.x;
  }
}

Cell ramp_colour(const RampPaint& paint, int32_t position, Point cell) {
  const auto count = static_cast<int32_t>(paint.colours.size());
  int32_t index = position * count / fill::one;
  if (!paint.stepped) {
    // Sixteen dither levels lie between two neighbouring colours.
    const int32_t level = (16 * position * (count - 1) + fill::one / 2) / fill::one;
    // With two colours at the halfway position, level is 8 and index 0, so the eight places whose
    // matrix value is below 8 take the second colour.
    index = level / 16 + (bayer[place_in_tile(cell)] < level % 16 ? 1 : 0);
  }
  // In a stepped ramp the position fill::one gives index == count, one past the last colour.
  return paint.colours[static_cast<size_t>(std::min(index, count - 1))];
}

void paint_cells(std::span<Cell> cells, Point at, const RampPaint& paint) {
  std::array<int32_t, 256> buffer;
  while (!cells.empty()) {
    const std::span positions(buffer.data(), std::min(buffer.size(), cells.size()));
    if (const auto* gradient = std::get_if<Gradient>(&paint.source)) {
      fill::gradient(*gradient, at, positions);
    } else {
      fill::noise(std::get<Noise>(paint.source), at, positions);
    }
    // Moving at.x along here also sets the start of the next chunk.
    for (size_t i = 0; i < positions.size(); ++i, ++at.x) {
      cells[i] = ramp_colour(paint, positions[i], at);
    }
    cells = cells.subspan(positions.size());
  }
}

uint16_t bayer_tile(int32_t count) {
  unsigned tile = 0;
  for (size_t place = 0; place < bayer.size(); ++place) {
    // A count of 0 selects no cell and 16 selects them all; 8 gives 0xA5A5, the checker.
    if (bayer[place] < count) tile |= 1u << place;
  }
  return static_cast<uint16_t>(tile);
}

}  // namespace

uint16_t tile_of(const Mask& mask) {
  switch (mask.kind) {
    case MaskKind::checker: return 0xA5A5;
    case MaskKind::rows: return 0x0F0F;
    case MaskKind::cols: return 0x5555;
    case MaskKind::bayer: return bayer_tile(mask.value);
    case MaskKind::bits: break;
  }
  return mask.value;
}

void paint_span(Surface& surface, int32_t y, int32_t left, int32_t right, const Paint& paint) {
  const std::span<Cell> cells = surface.claim_span(y, left, right);
  // The span begins on the surface, so a negative left must count as column 0 for the tile to line
  // up.
  const Point start{std::max(left, 0), y};
  std::visit([&](const auto& chosen) { paint_cells(cells, start, chosen); }, paint);
}

}  // namespace pxops
