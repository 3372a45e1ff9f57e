// The shapes of the language. Outlines put a pen down in one colour and ignore the paint; fills
// go through the paint and ignore the pen. The work is bounded by the surface and a shape's
// outline, never by its area.
#pragma once

#include <span>
#include <vector>

#include "paint.h"
#include "surface.h"

namespace pxops {

// `raster::pen` as one span for each of its rows.
class Pen {
 public:
  explicit Pen(int32_t thickness);

  // Puts the pen down on every cell of `cells`.
  void sweep(Surface& surface, const Rect& cells, Cell colour) const;

  // Puts the pen down on every cell for which trace(plot) calls plot(x, y).
  template <class Trace>
  void follow(Surface& surface, Cell colour, Trace&& trace) const {
    if (reach_ == 0) return surface.set_traced(colour, trace);
    trace([&](int32_t x, int32_t y) { sweep(surface, {x, y, 1, 1}, colour); });
  }

  // The part of `cells` from which the pen may touch the surface.
  Rect within_reach(const Surface& surface, const Rect& cells) const;

 private:
  struct Row {
    int32_t dy;
    int32_t left;
    int32_t right;
  };

  std::vector<Row> rows_;
  int32_t reach_;
};

void stroke_line(Surface& surface, Point from, Point to, const Pen& pen, Cell colour);
void stroke_poly(Surface& surface, std::span<const Point> points, bool close, const Pen& pen,
                 Cell colour);
void stroke_rect(Surface& surface, const Rect& box, const Pen& pen, Cell colour);
void stroke_ellipse(Surface& surface, const Rect& box, const Pen& pen, Cell colour);

void fill_rect(Surface& surface, const Rect& box, const Paint& paint);
void fill_ellipse(Surface& surface, const Rect& box, const Paint& paint);

// Paints the 4-connected cells that share the value at `start`, which lies on the surface. The
// region is found before anything is painted, so a paint that contains that value cannot change it.
void flood(Surface& surface, Point start, const Paint& paint);

}  // namespace pxops
