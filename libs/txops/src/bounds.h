// The smallest box around some cells, pixels or font units.
#pragma once

#include <optext/overloaded.h>
#include <txops/stroke.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace txops {

// Both ends of each range are included.
struct Bounds {
  int32_t min_x = std::numeric_limits<int32_t>::max();
  int32_t min_y = std::numeric_limits<int32_t>::max();
  int32_t max_x = std::numeric_limits<int32_t>::min();
  int32_t max_y = std::numeric_limits<int32_t>::min();

  bool operator==(const Bounds&) const = default;

  bool empty() const { return min_x > max_x; }

  void add(int32_t x, int32_t y) {
    min_x = std::min(min_x, x);
    min_y = std::min(min_y, y);
    max_x = std::max(max_x, x);
    max_y = std::max(max_y, y);
  }

  // Takes in `other`, moved by (dx, dy).
  void add(const Bounds& other, int32_t dx, int32_t dy) {
    if (other.empty()) return;
    add(other.min_x + dx, other.min_y + dy);
    add(other.max_x + dx, other.max_y + dy);
  }

  // Takes in the cells of a stroke; of an arc, its whole box.
  void add(const Stroke& stroke) {
    std::visit(optext::Overloaded{[&](const Dot& dot) { add(dot.x, dot.y); },
                                  [&](const Line& line) {
                                    add(line.x0, line.y0);
                                    add(line.x1, line.y1);
                                  },
                                  [&](const Arc& arc) {
                                    add(arc.box.x, arc.box.y);
                                    add(arc.box.x + arc.box.w - 1, arc.box.y + arc.box.h - 1);
                                  }},
               stroke);
  }

  // Whether nothing lies more than `reach` from the origin along either axis.
  bool within(int32_t reach) const {
    return min_x >= -reach && min_y >= -reach && max_x <= reach && max_y <= reach;
  }
};

// Division that rounds down, not toward zero. `divisor` is positive.
constexpr int32_t floor_div(int32_t value, int32_t divisor) {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

}  // namespace txops
