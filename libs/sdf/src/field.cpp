/*
 * Turns coverage into a field of signed distances, positive inside the shape, with one value a
 * texel. The upscale is settled first, since the size of the fine grid follows from it; then
 * distances are measured on that grid and reduced to texels. The measuring either makes a mask on
 * the fine grid and transforms it exactly, or interpolates the source's own sub-pixel distances
 * and measures again from their zero crossing. Distances count fine pixels until the reduction
 * divides them by the upscale.
 */
#include <optext/format.h>
#include <sdf/field.h>
#include <sdf/transform.h>

#include <algorithm>
#include <cmath>

#include "grid.h"
#include "resample.h"

namespace sdf {
namespace {

constexpr std::uint32_t max_fine_side = 4096;
constexpr std::uint32_t max_fine_pixels = max_fine_side * max_fine_side;
// Above zero, so that a pixel without coverage stays outside even when the settings ask for a
// threshold of 0.
constexpr double min_threshold = 0.000001;

float coverage_of(float value, bool invert) {
  return invert ? value / -255.0f + 1.0f : value / 255.0f;
}

float channel_of(const std::uint8_t* pixel, Channel channel) {
  switch (channel) {
    case Channel::Red: return pixel[0];
    case Channel::Green: return pixel[1];
    case Channel::Blue: return pixel[2];
    case Channel::Luma: return (0.2126f * pixel[0] + 0.7152f * pixel[1]) + 0.0722f * pixel[2];
    case Channel::Alpha: break;
  }
  return pixel[3];
}

// The fine pixels a texel that give a source pixel `upscale` of them where the source shrinks most.
std::uint64_t wanted_upscale(const FineGrid& grid, std::uint32_t upscale) {
  const double per_source_pixel = std::clamp(upscale, 1u, max_upscale);
  // With 4 asked for, a source of 100 shrunk to 50 gives 4 * 100 / 50 = 8, while one enlarged to
  // 200 gives 2.
  const auto along = [&](const Axis& axis) { return per_source_pixel * axis.source / axis.output; };
  return static_cast<std::uint64_t>(std::round(std::max({along(grid.x), along(grid.y), 1.0})));
}

std::uint32_t affordable_upscale(const FineGrid& grid, std::uint64_t wanted) {
  const std::uint64_t texels = std::uint64_t{grid.x.texels()} * grid.y.texels();
  // Capping at 4096 first keeps upscale * upscale within 32 bits. For 1024 by 1024 texels the
  // quotient is 16, so the loop stops at 4. It does not go below 1, even if the texels alone
  // exceed the budget.
  auto upscale = static_cast<std::uint32_t>(std::min<std::uint64_t>(wanted, max_fine_side));
  while (upscale > 1 && upscale * upscale > max_fine_pixels / texels) --upscale;
  return upscale;
}

std::vector<std::uint8_t> at_least(std::span<const float> values, float threshold) {
  std::vector<std::uint8_t> mask(values.size());
  std::transform(values.begin(), values.end(), mask.begin(),
                 [threshold](float value) { return value >= threshold; });
  return mask;
}

// The distances to an edge that passes each pixel i of `edges` at `own(i, gradient)` from its
// centre, across the gradient of `values`.
template <class OwnDistance>
std::vector<float> distances_to_edge(std::span<const float> values,
                                     std::span<const std::uint8_t> inside,
                                     std::span<const std::uint8_t> edges, std::uint32_t width,
                                     std::uint32_t height, OwnDistance own) {
  // Pixels off the edge keep a default point, which edge_transform does not read, as it looks up
  // edge pixels alone.
  std::vector<EdgePoint> points(values.size());
  for (std::uint32_t y = 0, i = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x, ++i) {
      if (!edges[i]) continue;
      const Gradient slope = gradient(values, width, height, x, y);
      points[i] = edge_point(x, y, own(i, slope), slope);
    }
  }
  return edge_transform(inside, edges, points, width, height);
}

// Signed distances at the source's own resolution, partial coverage read as a sub-pixel edge.
std::vector<float> source_distances(std::span<const float> coverage, std::uint32_t width,
                                    std::uint32_t height, float threshold) {
  const std::vector<std::uint8_t> inside = at_least(coverage, threshold);
  // Moves the threshold to 0.5, the level at which the edge formulas put the edge through the
  // centre: with a threshold of 0.3, a coverage of 0.3 reads as 0.5, and 0.9 counts as full.
  const auto shifted = [&](std::size_t i) { return coverage[i] + (0.5f - threshold); };
  const auto partial = [&](std::size_t i) { return shifted(i) > 0 && shifted(i) < 1; };

  std::vector<std::uint8_t> edges(coverage.size());
  for (std::size_t y = 0, i = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x, ++i) {
      // Where full meets empty with no partial pixel between, the edge runs along their shared
      // border, and both pixels are marked to carry it at half a pixel. A partial neighbour
      // carries the edge itself.
      edges[i] = partial(i) || any_neighbour(x, y, width, height, [&](std::size_t other) {
                   return inside[other] != inside[i] && !partial(other);
                 });
    }
  }
  return distances_to_edge(coverage, inside, edges, width, height,
                           [&](std::size_t i, Gradient slope) {
                             return edge_distance(unit_clamp(shifted(i)), slope, inside[i]);
                           });
}

// Measures again on the fine grid, from the zero crossing of the source's interpolated distances.
std::vector<float> antialiased_distances(std::vector<float> rough, const FineGrid& grid) {
  const std::vector<std::uint8_t> inside = at_least(rough, 0);
  // Turns source pixels into fine ones by the ratio of the x axis: 50 texels at an upscale of 8
  // from 100 source pixels give 400 / 100 = 4.
  const float scale =
      static_cast<float>(grid.x.output * grid.upscale) / static_cast<float>(grid.x.source);
  for (float& distance : rough) distance *= scale;
  return distances_to_edge(
      rough, inside, boundary(inside, grid.width(), grid.height()), grid.width(), grid.height(),
      [&](std::size_t i, Gradient) { return own_distance(rough[i], inside[i]); });
}

std::vector<float> fine_distances(std::span<const float> coverage, const FineGrid& grid,
                                  const SdfSettings& settings) {
  // The inner fmax passes over NaN, so a NaN threshold becomes min_threshold.
  const auto threshold =
      static_cast<float>(std::fmin(1.0, std::fmax(min_threshold, settings.threshold)));
  // A lambda, so that a hard mask skips the whole source transform. No source pixel lies farther
  // outside than the fill, which keeps the padding outside.
  const auto interpolated = [&] {
    return resample(source_distances(coverage, grid.x.source, grid.y.source, threshold), grid,
                    Sampling::Bilinear, -static_cast<float>(grid.x.source + grid.y.source));
  };
  if (settings.mask == Mask::Smooth && settings.method == Method::Antialiased) {
    return antialiased_distances(interpolated(), grid);
  }
  // A hard mask's padding has coverage 0, which is below the lowest threshold possible here and so
  // counts as outside.
  const std::vector<std::uint8_t> inside =
      settings.mask == Mask::Hard
          ? at_least(resample(coverage, grid, Sampling::Nearest, 0), threshold)
          : at_least(interpolated(), 0);
  return exact_transform(inside, grid.width(), grid.height());
}

}  // namespace

std::vector<float> coverage_rgba(std::span<const std::uint8_t> pixels, Channel channel,
                                 bool invert) {
  std::vector<float> coverage(pixels.size() / 4);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    coverage[i] = coverage_of(channel_of(&pixels[4 * i], channel), invert);
  }
  return coverage;
}

std::vector<float> coverage_grey(std::span<const std::uint8_t> bytes, bool invert) {
  std::vector<float> coverage(bytes.size());
  std::transform(bytes.begin(), bytes.end(), coverage.begin(),
                 [invert](std::uint8_t byte) { return coverage_of(byte, invert); });
  return coverage;
}

SdfField generate(std::span<const float> coverage, std::uint32_t source_width,
                  std::uint32_t source_height, std::uint32_t output_width,
                  std::uint32_t output_height, std::uint32_t padding, const SdfSettings& settings) {
  // An output side of 0 would be a divisor in wanted_upscale, hence the floor of 1.
  FineGrid grid{{std::max(source_width, 1u), std::max(output_width, 1u), padding},
                {std::max(source_height, 1u), std::max(output_height, 1u), padding}};
  const std::uint64_t wanted = wanted_upscale(grid, settings.upscale);
  grid.upscale = affordable_upscale(grid, wanted);

  SdfField field{reduce(fine_distances(coverage, grid, settings), grid, settings.downscale),
                 grid.x.texels(),
                 grid.y.texels(),
                 grid.upscale,
                 {}};
  if (grid.upscale < wanted) {
    field.warnings.push_back(optext::format(
        "upscale lowered: {}× the output instead of {}×, to stay within {} high-resolution pixels",
        grid.upscale, wanted, max_fine_pixels));
  }
  return field;
}

}  // namespace sdf
