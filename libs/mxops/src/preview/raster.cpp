#include "preview/raster.h"

#include <optext/saturate.h>

#include <limits>

namespace mxops::preview {
namespace {

// In pixels: more than rounding moves a point in any ordinary picture.
constexpr float margin = 2.0f;
// In a triangle wider than this it pays to find where each row starts and ends.
constexpr std::uint32_t narrow = 12;
// In pixels of its bounding box: a triangle that costs far more to draw than to look up.
constexpr std::size_t large_area = 1024;

struct PixelRange {
  std::uint32_t first;
  std::uint32_t end;

  std::size_t size() const { return end > first ? end - first : 0; }
};

// Of `count` pixels in a line, those whose centres lie from `least` to `greatest`.
PixelRange centres_within(float least, float greatest, std::uint32_t count) {
  const auto first = optext::saturate<std::uint32_t>(least);
  const bool past_centre = static_cast<float>(first) + 0.5f < least;
  return {std::min(first, count) + past_centre,
          std::min(optext::saturate<std::uint32_t>(greatest + 0.5f), count)};
}

PixelRange pixels_along(const ScreenTriangle& triangle, std::size_t axis, std::uint32_t count) {
  const auto& [a, b, c] = triangle.corners();
  return centres_within(std::min({a[axis], b[axis], c[axis]}),
                        std::max({a[axis], b[axis], c[axis]}), count);
}

// Takes in every column that the triangle covers in that row.
PixelRange columns_in_row(const ScreenTriangle& triangle, std::uint32_t row, std::uint32_t width) {
  const double y = row + 0.5;
  double least = std::numeric_limits<float>::max();
  double greatest = -least;
  for (std::size_t i = 0; i < 3; ++i) {
    const Float3& a = triangle.corners()[i];
    const Float3& b = triangle.corners()[(i + 1) % 3];
    if (a[1] == b[1] || y < std::min(a[1], b[1]) || y > std::max(a[1], b[1])) continue;
    const double x = a[0] + (double{b[0]} - a[0]) * (y - a[1]) / (double{b[1]} - a[1]);
    least = std::min(least, x);
    greatest = std::max(greatest, x);
  }
  return centres_within(static_cast<float>(least) - margin, static_cast<float>(greatest) + margin,
                        width);
}

// A stretch of a line, as fractions of its length.
struct Stretch {
  double start = 0.0;
  double end = 1.0;

  // Keeps what lies near the `count` pixels of one axis.
  void clip(double from, double step, std::uint32_t count) {
    const double low = -margin - from;
    const double high = double{margin} + count - from;
    if (step == 0.0) {
      if (low > 0.0 || high < 0.0) end = -1.0;
      return;
    }
    start = std::max(start, std::min(low / step, high / step));
    end = std::min(end, std::max(low / step, high / step));
  }
};

}  // namespace

DepthBuffer::DepthBuffer(std::uint32_t width, std::uint32_t height)
    : width_(width),
      height_(height),
      depths_(std::size_t{width} * height, std::numeric_limits<float>::lowest()),
      ids_(depths_.size(), no_index) {}

void DepthBuffer::draw(const ScreenTriangle& triangle, std::uint32_t id) {
  if (!triangle.has_area()) return;
  const auto& [a, b, c] = triangle.corners();
  const Float3 corner_depths{a[2], b[2], c[2]};
  const PixelRange box = pixels_along(triangle, 0, width_);
  const PixelRange rows = pixels_along(triangle, 1, height_);
  const std::size_t area = box.size() * rows.size();
  if (area == 0) return;
  if (area > large_area &&
      !large_triangles_.enter(std::bit_cast<Numbering<9>::Key>(triangle.corners())))
    return;
  for (std::uint32_t row = rows.first; row < rows.end; ++row) {
    const PixelRange columns = box.size() > narrow ? columns_in_row(triangle, row, width_) : box;
    for (std::uint32_t column = columns.first; column < columns.end; ++column) {
      const Float3 weights = triangle.weights_at(column, row);
      if (std::min({weights[0], weights[1], weights[2]}) < 0.0f) continue;
      const std::size_t pixel = pixel_at(column, row);
      if (const float depth = dot(weights, corner_depths); depth > depths_[pixel]) {
        depths_[pixel] = depth;
        ids_[pixel] = id;
      }
    }
  }
}

// A line has a sample for each pixel of its longer side, wherever it lies. Only those near the
// picture are visited.
void DepthBuffer::trace(const Float3& from, const Float3& to, float slack,
                        std::vector<std::size_t>& pixels) const {
  pixels.clear();
  const Float3 step = to - from;
  if (!std::isfinite(step[0]) || !std::isfinite(step[1])) return;
  Stretch inside;
  inside.clip(from[0], step[0], width_);
  inside.clip(from[1], step[1], height_);
  if (inside.start > inside.end) return;

  const float steps = std::max(std::ceil(std::max(std::abs(step[0]), std::abs(step[1]))), 1.0f);
  const double first = std::floor(inside.start * steps);
  // The second bound holds where a line is too long for its fractions to be exact.
  const double count =
      std::min(std::ceil(inside.end * steps) - first, std::max(width_, height_) + 4.0 * margin);
  for (double i = 0.0; i <= count; ++i) {
    const auto [x, y, depth] = from + step * (static_cast<float>(first + i) / steps);
    if (!(x >= 0.0f && x < static_cast<float>(width_) && y >= 0.0f &&
          y < static_cast<float>(height_)))
      continue;
    const std::size_t pixel =
        pixel_at(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
    if (depths_[pixel] <= depth + slack) pixels.push_back(pixel);
  }
}

}  // namespace mxops::preview
