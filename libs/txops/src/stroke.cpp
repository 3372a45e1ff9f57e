/*
 * Moves and mirrors strokes, returning a new stroke and leaving the argument as it was. Each
 * function handles lines, dots and arcs separately, since an arc is held as a box with a mask of
 * quarters rather than as points. The flips mirror within columns 0 to width - 1 or rows 0 to
 * height - 1, so flipping before a move along the same axis gives a different place from flipping
 * after it.
 */
#include <optext/overloaded.h>
#include <txops/stroke.h>

namespace txops {
namespace {

// The quarters with the bits of `lower` exchanged for the bits `distance` places above them.
uint8_t exchanged(uint8_t quarters, uint8_t lower, int distance) {
  // Needs the partner of each lower bit to lie exactly `distance` places above it. With lower
  // 0b0101 and distance 1, 0b0110 becomes 0b1000 | 0b0001 = 0b1001. Bits in neither group are
  // dropped.
  return static_cast<uint8_t>((quarters & lower) << distance | (quarters >> distance & lower));
}

}  // namespace

Stroke moved(const Stroke& stroke, int32_t dx, int32_t dy) {
  return std::visit(optext::Overloaded{[&](const Line& l) -> Stroke {
                                         return Line{l.x0 + dx, l.y0 + dy, l.x1 + dx, l.y1 + dy};
                                       },
                                       [&](const Dot& dot) -> Stroke {
                                         return Dot{dot.x + dx, dot.y + dy};
                                       },
                                       [&](Arc arc) -> Stroke {
                                         // The arc was taken by value, so this edits a copy. Its
                                         // size and quarters stay the same.
                                         arc.box.x += dx;
                                         arc.box.y += dy;
                                         return arc;
                                       }},
                    stroke);
}

Stroke flipped_x(const Stroke& stroke, int32_t width) {
  // Coordinates count from 0, so the far column is width - 1: at width 10, x 2 becomes 7.
  const int32_t last = width - 1;
  return std::visit(optext::Overloaded{[&](const Line& l) -> Stroke {
                                         return Line{last - l.x0, l.y0, last - l.x1, l.y1};
                                       },
                                       [&](const Dot& dot) -> Stroke {
                                         return Dot{last - dot.x, dot.y};
                                       },
                                       [&](Arc arc) -> Stroke {
                                         // A box is placed by its left edge, so its own width
                                         // comes off too: at width 10, x 2 with w 3 covers columns
                                         // 2 to 4 and lands on 5 to 7, which makes x 5.
                                         arc.box.x = width - arc.box.x - arc.box.w;
                                         // Moving the box alone would leave the curve facing the
                                         // old way, so the left and right quarters change places,
                                         // one bit apart.
                                         arc.quarters =
                                             exchanged(arc.quarters,
                                                       quarter::top_left | quarter::bottom_left, 1);
                                         return arc;
                                       }},
                    stroke);
}

Stroke flipped_y(const Stroke& stroke, int32_t height) {
  const int32_t last = height - 1;
  return std::visit(optext::Overloaded{[&](const Line& l) -> Stroke {
                                         return Line{l.x0, last - l.y0, l.x1, last - l.y1};
                                       },
                                       [&](const Dot& dot) -> Stroke {
                                         return Dot{dot.x, last - dot.y};
                                       },
                                       [&](Arc arc) -> Stroke {
                                         // At height 8, y 1 with h 4 covers rows 1 to 4 and lands
                                         // on 3 to 6, which makes y 3.
                                         arc.box.y = height - arc.box.y - arc.box.h;
                                         // Top and bottom quarters lie two bits apart in the mask,
                                         // hence the distance of 2.
                                         arc.quarters =
                                             exchanged(arc.quarters,
                                                       quarter::top_left | quarter::top_right, 2);
                                         return arc;
                                       }},
                    stroke);
}

}  // namespace txops
