// Scanline flood fill. The region is marked in the surface itself and then painted, so even the
// largest canvas needs no second grid.
#include <pxops/render.h>

#include "shapes.h"

namespace pxops {
namespace {

// Neither a palette index nor an empty cell.
constexpr Cell marked = empty_cell - 1;

// Narrow fields, since a maze leaves millions of these waiting.
struct Run {
  int16_t y;
  int16_t left;
  int16_t right;
};
static_assert(max_side <= std::numeric_limits<int16_t>::max());

// Marks the whole run of equal cells through `at`.
Run mark_run(Surface& surface, Point at) {
  const Cell* const row = surface.row(at.y);
  int32_t left = at.x;
  int32_t right = at.x;
  while (left > 0 && row[left - 1] == row[at.x]) --left;
  while (right + 1 < surface.width() && row[right + 1] == row[at.x]) ++right;
  surface.set_span(at.y, left, right, marked);
  return {static_cast<int16_t>(at.y), static_cast<int16_t>(left), static_cast<int16_t>(right)};
}

void mark_region(Surface& surface, Point start, Cell value) {
  std::vector<Run> waiting{mark_run(surface, start)};
  while (!waiting.empty()) {
    const Run run = waiting.back();
    waiting.pop_back();
    for (const int32_t y : {run.y - 1, run.y + 1}) {
      if (y < 0 || y >= surface.height()) continue;
      const Cell* const row = surface.row(y);
      for (int32_t x = run.left; x <= run.right; ++x) {
        if (row[x] != value) continue;
        waiting.push_back(mark_run(surface, {x, y}));
        x = waiting.back().right;
      }
    }
  }
}

void paint_marked(Surface& surface, const Rect& area, const Paint& paint) {
  for (int32_t y = area.y; y <= area.last_y(); ++y) {
    const Cell* const row = surface.row(y);
    for (int32_t x = area.x; x <= area.last_x(); ++x) {
      if (row[x] != marked) continue;
      const int32_t left = x;
      while (x < area.last_x() && row[x + 1] == marked) ++x;
      paint_span(surface, y, left, x, paint);
    }
  }
}

}  // namespace

void flood(Surface& surface, Point start, const Paint& paint) {
  const Cell value = surface.row(start.y)[start.x];
  const auto* plain = std::get_if<PlainPaint>(&paint);
  if (plain && plain->colour == value) return;
  mark_region(surface, start, value);
  paint_marked(surface, *surface.written(), paint);
}

}  // namespace pxops
