// Shapes, pictures and anchored text, drawn at window positions into the panel being laid out.
#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gui/widgets/geometry.h"
#include "gui/widgets/theme.h"

namespace quorvane::ui {

class Texture;

// Any text may be measured or drawn: it is never a format string, and a character that no font has
// shows as U+ and its four hex digits. Line feeds start new lines.
Vec2 text_size(std::string_view text, const TextStyle& style = style::body);
float line_height(const TextStyle& style);
// The lines that `label` would break the text into at that width.
std::vector<std::string> wrap_lines(std::string_view text, const TextStyle& style, float width);

// The nearest position on a physical pixel's corner.
Vec2 snapped(Vec2 position);

// Keeps what is drawn during its lifetime inside `rect`.
class Clip {
 public:
  explicit Clip(const Rect& rect);
  Clip(const Clip&) = delete;
  ~Clip();
};

// The part of the window that drawing can reach just now.
Rect visible_rect();

namespace paint {

void fill(const Rect& rect, Colour colour, float rounding = 0);
// The stroke lies inside the rectangle.
void outline(const Rect& rect, Colour colour, float width = 1, float rounding = 0);
// Centred on its ends. Horizontal and vertical lines are snapped to pixels, so they stay crisp.
void line(Vec2 from, Vec2 to, Colour colour, float width = 1);
void polyline(std::span<const Vec2> points, Colour colour, float width = 1, bool closed = false);
// A convex polygon, its corners in clockwise order.
void fill_polygon(std::span<const Vec2> corners, Colour colour);
void fill_circle(Vec2 centre, float radius, Colour colour);

// `part` is the part of the texture to show, from 0 to 1 on both axes.
void image(const Texture& texture, const Rect& rect, const Rect& part = {0, 0, 1, 1});
// Squares of side `square` from the rectangle's corner, at the cost of one quad.
void checker(const Rect& rect, float square, Colour first = theme::checker_light,
             Colour second = theme::checker_dark);

// Puts the text's `anchor` point at `position` and returns the box it covers. A text wider than
// `max_width` is cut and ends in "…".
Rect text(Vec2 position, Vec2 anchor, std::string_view text, const TextStyle& style = style::body,
          float max_width = std::numeric_limits<float>::infinity());

// A turning arc that shows that work goes on. It asks for the frames it needs.
void spinner(Vec2 centre, float size, Colour colour);

}  // namespace paint
}  // namespace quorvane::ui
