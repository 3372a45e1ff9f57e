#include "stamp.h"

#include <numeric>

namespace pxops {
namespace {

// Where cell `p` of a w × h grid lands: flips first, then clockwise turns.
Point transformed(Point p, int32_t w, int32_t h, const Transform& transform) {
  if (transform.flipx) p.x = w - 1 - p.x;
  if (transform.flipy) p.y = h - 1 - p.y;
  switch (transform.turns) {
    case 1: return {h - 1 - p.y, p.x};
    case 2: return {w - 1 - p.x, h - 1 - p.y};
    case 3: return {p.y, w - 1 - p.x};
    default: return p;
  }
}

// Walks the cells of the surface that the grid lands on, and looks each up in the grid.
void stamp(Surface& surface, std::span<const Cell> cells, int32_t w, int32_t h, Point at,
           const Transform& transform, const RecolourMap& colours) {
  // The transform is a rotation or a reflection, so its transpose undoes it.
  const Point origin = transformed({0, 0}, w, h, transform);
  const Point right = transformed({1, 0}, w, h, transform);
  const Point down = transformed({0, 1}, w, h, transform);
  const int32_t stride_x = (right.x - origin.x) + (down.x - origin.x) * w;
  const int32_t stride_y = (right.y - origin.y) + (down.y - origin.y) * w;

  const Rect visible = intersection(placed_rect(at, w, h, transform), surface.area());
  if (visible.empty()) return;
  for (int32_t y = visible.y; y <= visible.last_y(); ++y) {
    int32_t source = (visible.x - at.x - origin.x) * stride_x + (y - at.y - origin.y) * stride_y;
    for (int32_t x = visible.x; x <= visible.last_x(); ++x, source += stride_x) {
      const Cell cell = cells[static_cast<size_t>(source)];
      if (cell != empty_cell) surface.set({x, y}, colours[cell]);
    }
  }
}

}  // namespace

RecolourMap unchanged_colours() {
  RecolourMap colours;
  std::iota(colours.begin(), colours.end(), Cell{0});
  return colours;
}

Rect placed_rect(Point at, int32_t w, int32_t h, const Transform& transform) {
  return transform.turns % 2 == 0 ? Rect{at.x, at.y, w, h} : Rect{at.x, at.y, h, w};
}

void place(Surface& surface, const Group& group, Point at, const Transform& transform,
           const RecolourMap& colours) {
  stamp(surface, group.cells, group.width, group.height, at, transform, colours);
}

void copy(Surface& surface, const Rect& source, Point at, const Transform& transform) {
  const Rect part = intersection(source, surface.area());
  if (part.empty()) return;
  // The part goes where it would lie in the whole rectangle, transformed.
  const auto landing = [&](int32_t x, int32_t y) {
    return transformed({x - source.x, y - source.y}, source.w, source.h, transform);
  };
  const Rect offset = spanning(landing(part.x, part.y), landing(part.last_x(), part.last_y()));
  stamp(surface, surface.read(part), part.w, part.h, {at.x + offset.x, at.y + offset.y}, transform,
        unchanged_colours());
}

void mirror(Surface& surface, Axis axis, const Rect& area) {
  const bool across = axis == Axis::x;
  const Rect half{area.x, area.y, across ? area.w / 2 : area.w, across ? area.h : area.h / 2};
  const Rect source = intersection(half, surface.area());
  for (int32_t y = source.y; y <= source.last_y(); ++y) {
    for (int32_t x = source.x; x <= source.last_x(); ++x) {
      const Point image =
          across ? Point{area.last_x() - (x - area.x), y} : Point{x, area.last_y() - (y - area.y)};
      surface.set(image, surface.row(y)[x]);
    }
  }
}

}  // namespace pxops
