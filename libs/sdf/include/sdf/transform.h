// The distance transforms that a field is built from. A grid is width × height values, row-major,
// 1 to 2^24 pixels a side and below 2^32 in all; pixel (x, y) has its centre at (x, y). A mask
// holds 1 for set (inside) and 0 for clear. Everything here takes time in proportion to the grid.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace sdf {

inline constexpr std::uint32_t no_pixel = 0xFFFFFFFF;

// For every pixel, the nearest set pixel.
struct Features {
  std::vector<float> distances;        // width + height when nothing is set
  std::vector<std::uint32_t> nearest;  // its index; `no_pixel` when nothing is set
};

// Of set pixels equally near, the leftmost is taken, and then the upper.
Features feature_transform(std::span<const std::uint8_t> mask, std::uint32_t width,
                           std::uint32_t height);

// The signed Euclidean distance to the edge, positive inside. The edge lies half a pixel short of
// the nearest pixel of the other side.
std::vector<float> exact_transform(std::span<const std::uint8_t> mask, std::uint32_t width,
                                   std::uint32_t height);

// The mask of the pixels that differ from one of their four neighbours.
std::vector<std::uint8_t> boundary(std::span<const std::uint8_t> mask, std::uint32_t width,
                                   std::uint32_t height);

struct Gradient {
  float x = 0;
  float y = 0;
};

// The isotropic Sobel gradient at one pixel, the grid's border repeated outwards.
Gradient gradient(std::span<const float> grid, std::uint32_t width, std::uint32_t height,
                  std::uint32_t x, std::uint32_t y);

// The signed distance, from -1 to 1, between a pixel's centre and the straight edge that would
// give it this `coverage` (0 to 1). It never has the sign of the other side.
float edge_distance(float coverage, Gradient gradient, bool inside);

// Where the edge passes an edge pixel.
struct EdgePoint {
  float x = 0;
  float y = 0;
  float distance = 0;  // the pixel's own, signed
};

// The point `distance` from pixel (x, y) against its gradient.
EdgePoint edge_point(std::uint32_t x, std::uint32_t y, float distance, Gradient gradient);

// The signed distance to the nearest edge point; ±(width + height) when there is none. `points`
// is a whole grid, read only where `edges` is set.
std::vector<float> edge_transform(std::span<const std::uint8_t> inside,
                                  std::span<const std::uint8_t> edges,
                                  std::span<const EdgePoint> points, std::uint32_t width,
                                  std::uint32_t height);

}  // namespace sdf
