// Distances to an anti-aliased edge, after Gustavson and Strand: each edge pixel says where the
// edge passes it, and every other pixel finds the nearest such point. The order of the float
// operations is part of the result.
#include <sdf/transform.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "grid.h"

namespace sdf {
namespace {

constexpr float root_two = 1.4142135f;
constexpr float shortest_gradient = 0.000001f;

float length(Gradient gradient) {
  return std::sqrt(gradient.y * gradient.y + gradient.x * gradient.x);
}

// A slanted edge cuts off a triangle of the pixel, then a trapezium, then all but a triangle.
float slanted_edge_distance(float coverage, Gradient gradient) {
  // Only the larger and smaller parts of the unit normal matter, by symmetry. At 45 degrees both
  // are 0.707, so `triangle` is 0.5 and `spread` is 1: a coverage of 0.125 gives -(0.707 - 0.354)
  // = -0.354, and 0.5 gives 0. edge_distance sends gradients with a zero component elsewhere, so a
  // flat spot does not reach this division.
  const float norm = length(gradient);
  const float nx = std::fabs(gradient.x / norm);
  const float ny = std::fabs(gradient.y / norm);
  const float major = std::fmax(nx, ny);
  const float minor = std::fmin(nx, ny);
  const float spread = minor * (major * 2.0f);
  const float triangle = (minor * 0.5f) / major;
  if (coverage < triangle) return -((ny + nx) * 0.5f - std::sqrt(spread * coverage));
  if (coverage < 1.0f - triangle) return -(major * (0.5f - coverage));
  return -((ny + nx) * -0.5f + std::sqrt((1.0f - coverage) * spread));
}

float squared_distance(std::uint32_t x, std::uint32_t y, const EdgePoint& point) {
  const float dx = static_cast<float>(x) - point.x;
  const float dy = static_cast<float>(y) - point.y;
  return dy * dy + dx * dx;
}

// The edge pixel that each pixel measures to. The nearest edge pixel need not hold the nearest
// edge point, so pixels try their neighbours' choices.
struct Candidates {
  // Indices into `points`, one for each pixel, improved in place. Each must name an edge pixel
  // before improve runs, which uses it as an index unchecked.
  std::vector<std::uint32_t> nearest;
  std::span<const std::uint8_t> edges;
  std::span<const EdgePoint> points;
  std::uint32_t width;
  std::uint32_t height;

  void improve(std::uint32_t x, std::uint32_t y) {
    const std::size_t index = std::size_t{y} * width + x;
    // An edge pixel keeps itself as its choice, which is how its point gets offered to the pixels
    // around it.
    if (edges[index]) return;
    std::uint32_t best = nearest[index];
    float best_distance = squared_distance(x, y, points[best]);
    for (std::size_t row = y - (y > 0); row <= y + (y + 1 < height); ++row) {
      for (std::size_t column = x - (x > 0); column <= x + (x + 1 < width); ++column) {
        const std::uint32_t other = nearest[row * width + column];
        if (other == best) continue;
        const float distance = squared_distance(x, y, points[other]);
        if (distance < best_distance) {
          best = other;
          best_distance = distance;
        }
      }
    }
    nearest[index] = best;
  }

  // Each sweep reads choices that it has just changed, so a good one can cross the grid in one go:
  // to the right and down in the first, to the left and up in the second.
  void sweep_down_and_up() {
    for (std::uint32_t y = 0; y < height; ++y) {
      for (std::uint32_t x = 0; x < width; ++x) improve(x, y);
    }
    for (std::uint32_t y = height; y-- > 0;) {
      for (std::uint32_t x = width; x-- > 0;) improve(x, y);
    }
  }
};

}  // namespace

// Marks the pixels on both sides of a change, diagonals not counted: the single row 0 0 1 1 gives
// 0 1 1 0.
std::vector<std::uint8_t> boundary(std::span<const std::uint8_t> mask, std::uint32_t width,
                                   std::uint32_t height) {
  std::vector<std::uint8_t> edges(mask.size());
  for (std::size_t y = 0, i = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x, ++i) {
      edges[i] = any_neighbour(x, y, width, height,
                               [&](std::size_t other) { return mask[other] != mask[i]; });
    }
  }
  return edges;
}

Gradient gradient(std::span<const float> grid, std::uint32_t width, std::uint32_t height,
                  std::uint32_t x, std::uint32_t y) {
  // The sums are signed 64-bit, so a step left of column 0 gives -1, which clamp_index turns into
  // 0: the border repeats.
  const auto v = [&](std::int64_t dx, std::int64_t dy) {
    return grid[clamp_index(y + dy, height) * width + clamp_index(x + dx, width)];
  };
  const float across = ((-v(-1, -1) - v(-1, 0) * root_two) - v(-1, 1)) + v(1, -1);
  const float down = ((-v(-1, -1) - v(0, -1) * root_two) - v(1, -1)) + v(-1, 1);
  return {(v(1, 0) * root_two + across) + v(1, 1), (v(0, 1) * root_two + down) + v(1, 1)};
}

// Half a pixel is the answer when the coverage puts no edge within the pixel. For an upright or
// level edge the distance is linear: coverage 0.75 puts the centre 0.25 inside.
float edge_distance(float coverage, Gradient gradient, bool inside) {
  if (coverage <= 0 || coverage >= 1) return inside ? 0.5f : -0.5f;
  const bool slanted = gradient.x != 0 && gradient.y != 0;
  return own_distance(slanted ? slanted_edge_distance(coverage, gradient) : -(0.5f - coverage),
                      inside);
}

// Steps from the centre back along the gradient, which points into the shape: at x = 10 with a
// normal of (1, 0), a distance of 0.25 puts the edge at 9.75, and -0.25 puts it at 10.25.
EdgePoint edge_point(std::uint32_t x, std::uint32_t y, float distance, Gradient gradient) {
  const float norm = length(gradient);
  const Gradient normal =
      norm > shortest_gradient ? Gradient{gradient.x / norm, gradient.y / norm} : Gradient{};
  return {static_cast<float>(x) - distance * normal.x, static_cast<float>(y) - distance * normal.y,
          distance};
}

std::vector<float> edge_transform(std::span<const std::uint8_t> inside,
                                  std::span<const std::uint8_t> edges,
                                  std::span<const EdgePoint> points, std::uint32_t width,
                                  std::uint32_t height) {
  Features seeds = feature_transform(edges, width, height);
  // feature_transform fills every entry if there is an edge pixel and leaves them all at no_pixel
  // if not, so the first entry speaks for the rest. Without an edge the distances stay at width +
  // height and only get a sign.
  const bool has_edge = seeds.nearest.front() != no_pixel;
  std::vector<float> distances = std::move(seeds.distances);
  Candidates candidates{std::move(seeds.nearest), edges, points, width, height};
  if (has_edge) candidates.sweep_down_and_up();

  for (std::uint32_t y = 0, i = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x, ++i) {
      if (edges[i]) {
        distances[i] = points[i].distance;
        continue;
      }
      if (has_edge) distances[i] = std::sqrt(squared_distance(x, y, points[candidates.nearest[i]]));
      if (!inside[i]) distances[i] = -distances[i];
    }
  }
  return distances;
}

}  // namespace sdf
