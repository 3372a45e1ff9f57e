/*
 * Draws outlines with a pen and fills with a paint. A shape is first tested against or cut to the
 * part of the surface that it can affect, which keeps far-off coordinates cheap, and the surface
 * clips the pen's writes. The pen is held as horizontal spans, so a straight run of cells is drawn
 * by widening those spans instead of stamping the pen cell by cell.
 */
#include "shapes.h"

#include <pxops/raster.h>

namespace pxops {

// Relies on raster::pen listing its cells row by row and left to right: a row's first cell sets
// `left`, its last one `right`.
Pen::Pen(int32_t thickness) : reach_(thickness / 2) {
  for (const Point offset : raster::pen(thickness)) {
    if (rows_.empty() || rows_.back().dy != offset.y) rows_.push_back({offset.y, offset.x, 0});
    rows_.back().right = offset.x;
  }
}

Rect Pen::within_reach(const Surface& surface, const Rect& cells) const {
  return intersection(
      cells, {-reach_, -reach_, surface.width() + 2 * reach_, surface.height() + 2 * reach_});
}

void Pen::sweep(Surface& surface, const Rect& cells, Cell colour) const {
  const Rect reached = within_reach(surface, cells);
  if (reached.empty()) return;
  for (int32_t y = reached.y; y <= reached.last_y(); ++y) {
    for (const Row& row : rows_) {
      // Sweeping columns 3 to 7 with a pen row from -1 to 1 fills 2 to 8 in one span.
      surface.set_span(y + row.dy, reached.x + row.left, reached.last_x() + row.right, colour);
    }
  }
}

void stroke_line(Surface& surface, Point from, Point to, const Pen& pen, Cell colour) {
  // This only rejects. A line partly within reach is traced from its real ends, so its steps do
  // not shift.
  if (pen.within_reach(surface, spanning(from, to)).empty()) return;
  pen.follow(surface, colour, [=](auto plot) { raster::line(from.x, from.y, to.x, to.y, plot); });
}

void stroke_poly(Surface& surface, std::span<const Point> points, bool close, const Pen& pen,
                 Cell colour) {
  for (size_t i = 1; i < points.size(); ++i) {
    stroke_line(surface, points[i - 1], points[i], pen, colour);
  }
  // A single point that is closed draws one dot; without `close` it draws nothing.
  if (close && !points.empty()) stroke_line(surface, points.back(), points.front(), pen, colour);
}

void stroke_rect(Surface& surface, const Rect& box, const Pen& pen, Cell colour) {
  // With height 0, last_y() lies above box.y, and the loop below would draw two edges.
  if (box.empty()) return;
  for (const int32_t y : {box.y, box.last_y()}) pen.sweep(surface, {box.x, y, box.w, 1}, colour);
  // Only the rows are cut down. The columns stay the box's own, as a cut one would show a false
  // edge.
  const Rect reached = pen.within_reach(surface, box);
  pen.follow(surface, colour, [=](auto plot) {
    for (int32_t y = reached.y; y <= reached.last_y(); ++y) {
      plot(box.x, y);
      plot(box.last_x(), y);
    }
  });
}

void stroke_ellipse(Surface& surface, const Rect& box, const Pen& pen, Cell colour) {
  if (pen.within_reach(surface, box).empty()) return;
  pen.follow(surface, colour,
             [=](auto plot) { raster::ellipse(box.x, box.y, box.w, box.h, plot); });
}

void fill_rect(Surface& surface, const Rect& box, const Paint& paint) {
  const Rect visible = intersection(box, surface.area());
  for (int32_t y = visible.y; y <= visible.last_y(); ++y) {
    paint_span(surface, y, visible.x, visible.last_x(), paint);
  }
}

void fill_ellipse(Surface& surface, const Rect& box, const Paint& paint) {
  const Rect visible = intersection(box, surface.area());
  // A negative height must not reach the size_t cast below, where it would become huge.
  if (visible.empty()) return;
  // The outline is symmetric, so a row's leftmost cell gives its span. A row that the outline
  // never reaches keeps a span that ends before it starts.
  std::vector<int32_t> lefts(static_cast<size_t>(visible.h), box.x + box.w);
  raster::ellipse(box.x, box.y, box.w, box.h, [&](int32_t x, int32_t y) {
    const auto row = static_cast<size_t>(y - visible.y);
    // A row above the visible part wraps to a huge index, so this one test rejects rows on both
    // sides.
    if (row < lefts.size()) lefts[row] = std::min(lefts[row], x);
  });
  int32_t y = visible.y;
  for (const int32_t left : lefts) {
    // For a box at 10 of width 8, a left of 12 gives a right of 17 - 2 = 15. An untouched left of
    // 18 gives 9, an empty span.
    paint_span(surface, y++, left, box.last_x() - (left - box.x), paint);
  }
}

}  // namespace pxops
