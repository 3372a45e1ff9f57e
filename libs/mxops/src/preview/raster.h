// Which pixels the preview's triangles and edges cover. Points are x and y in pixels, and a depth
// that grows toward the viewer.
#pragma once

#include <mxops/maths.h>

#include <cstdint>
#include <vector>

#include "mesh/hash_index.h"

namespace mxops::preview {

// Twice the area of a triangle in x and y, signed by its winding. Swapping `a` and `b` negates it
// exactly, so no pixel slips between two triangles that share an edge.
inline float twice_area(const Float3& a, const Float3& b, const Float3& from) {
  return (a[0] - from[0]) * (b[1] - from[1]) - (a[1] - from[1]) * (b[0] - from[0]);
}

class ScreenTriangle {
 public:
  ScreenTriangle(const Float3& a, const Float3& b, const Float3& c)
      : corners_{a, b, c}, area_(twice_area(b, c, a)), per_area_(1.0f / area_) {}

  const std::array<Float3, 3>& corners() const { return corners_; }
  bool has_area() const { return std::abs(area_) >= 1e-9f; }

  // The share of each corner at the pixel's centre. None is negative if the triangle covers it.
  Float3 weights_at(std::uint32_t column, std::uint32_t row) const {
    const Float3 centre{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f, 0.0f};
    const auto& [a, b, c] = corners_;
    return Float3{twice_area(b, c, centre), twice_area(c, a, centre), twice_area(a, b, centre)} *
           per_area_;
  }

 private:
  std::array<Float3, 3> corners_;
  float area_;
  float per_area_;
};

// What is nearest at each pixel.
class DepthBuffer {
 public:
  DepthBuffer(std::uint32_t width, std::uint32_t height);

  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }
  std::size_t pixel_at(std::uint32_t column, std::uint32_t row) const {
    return std::size_t{row} * width_ + column;
  }

  // Of two triangles at one depth the first stays.
  void draw(const ScreenTriangle& triangle, std::uint32_t id);
  // The id of the triangle there, or `no_index`.
  std::uint32_t nearest(std::size_t pixel) const { return ids_[pixel]; }

  // Replaces `pixels` with those of a line that lie no more than `slack` behind the surface.
  void trace(const Float3& from, const Float3& to, float slack,
             std::vector<std::size_t>& pixels) const;

 private:
  std::uint32_t width_;
  std::uint32_t height_;
  std::vector<float> depths_;
  std::vector<std::uint32_t> ids_;
  // An exact repeat of a triangle changes nothing, and an `array` that stays in place makes
  // thousands. The corners of the large ones are kept, to pass over theirs.
  Numbering<9> large_triangles_;
};

}  // namespace mxops::preview
