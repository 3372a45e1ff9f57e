// Points and rectangles of the interface, measured in points with y growing downward.
#pragma once

#include <algorithm>

namespace quorvane::ui {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
};

struct Rect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Rect at(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }
  static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }

  constexpr float width() const { return right - left; }
  constexpr float height() const { return bottom - top; }
  constexpr Vec2 size() const { return {width(), height()}; }
  constexpr Vec2 top_left() const { return {left, top}; }
  constexpr Vec2 bottom_right() const { return {right, bottom}; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool empty() const { return right <= left || bottom <= top; }

  // The left and top edges are inside, the right and bottom edges outside.
  constexpr bool contains(Vec2 p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  constexpr Rect shrunk(float by) const { return {left + by, top + by, right - by, bottom - by}; }
  constexpr Rect intersection(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A point of a box, as fractions of its width and height: where a text is held when it is placed.
namespace anchor {
inline constexpr Vec2 top_left{0, 0};
inline constexpr Vec2 top_centre{0.5f, 0};
inline constexpr Vec2 top_right{1, 0};
inline constexpr Vec2 left_centre{0, 0.5f};
inline constexpr Vec2 centre{0.5f, 0.5f};
inline constexpr Vec2 right_centre{1, 0.5f};
inline constexpr Vec2 bottom_left{0, 1};
inline constexpr Vec2 bottom_centre{0.5f, 1};
inline constexpr Vec2 bottom_right{1, 1};
}  // namespace anchor

}  // namespace quorvane::ui
