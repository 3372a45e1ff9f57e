/*
 * Carries values from the source up to the fine grid, and distances from the fine grid down to
 * texels. On the way up, the positions along each axis are worked out once and then combined for
 * each pixel, and the padding keeps a constant. On the way down, one of three filters gathers the
 * fine pixels, and each_texel divides the result by the upscale, so that distances end up in
 * texels.
 */
#include "resample.h"

#include <cmath>

#include "grid.h"

namespace sdf {
namespace {

// Where each fine pixel of an axis, the padding left out, reads the source.
std::vector<Blend<float>> source_positions(const Axis& axis, std::uint32_t upscale,
                                           Sampling sampling) {
  const double ratio = static_cast<double>(axis.source) / axis.output;
  const std::uint32_t first = axis.padding * upscale;
  std::vector<Blend<float>> positions(std::size_t{axis.output} * upscale);
  for (std::uint32_t i = 0; i < positions.size(); ++i) {
    // Takes the centre of the fine pixel, removes the padding and scales to the source: with
    // source 100, output 50 and an upscale of 8, pixel 0 lies at 0.5 / 8 * 2 = 0.125.
    const double position = ((first + i + 0.5) / upscale - axis.padding) * ratio;
    // `position` counts from the source's border, but blend_at counts from the first centre, half
    // a pixel in. Nearest wants the cell that holds the position, so it skips the shift, and
    // resample then reads only the first cell.
    positions[i] =
        blend_at<float>(sampling == Sampling::Nearest ? position : position - 0.5, axis.source);
  }
  return positions;
}

// A texel's distance in fine pixels is `texel(x, y)`.
template <class Texel>
std::vector<float> each_texel(const FineGrid& grid, Texel texel) {
  std::vector<float> values(std::size_t{grid.x.texels()} * grid.y.texels());
  for (std::size_t y = 0, i = 0; y < grid.y.texels(); ++y) {
    for (std::size_t x = 0; x < grid.x.texels(); ++x) {
      values[i++] = static_cast<float>(texel(x, y) / grid.upscale);
    }
  }
  return values;
}

std::vector<Blend<double>> texel_centres(const Axis& axis, std::uint32_t upscale) {
  std::vector<Blend<double>> centres(axis.texels());
  for (std::uint32_t i = 0; i < centres.size(); ++i) {
    // With an even upscale the centre falls between fine pixels: 4 gives 1.5, halfway from 1 to 2,
    // while 3 gives exactly 1.
    centres[i] = blend_at<double>((i + 0.5) * upscale - 0.5, std::size_t{axis.texels()} * upscale);
  }
  return centres;
}

std::vector<float> reduce_centre(std::span<const float> distances, const FineGrid& grid) {
  const auto columns = texel_centres(grid.x, grid.upscale);
  const auto rows = texel_centres(grid.y, grid.upscale);
  return each_texel(grid, [&](std::size_t x, std::size_t y) {
    return rows[y].sample(distances.data(), grid.width(), columns[x]);
  });
}

std::vector<float> reduce_box(std::span<const float> distances, const FineGrid& grid) {
  const std::size_t k = grid.upscale;
  return each_texel(grid, [&](std::size_t x, std::size_t y) {
    double sum = 0;
    for (std::size_t row = y * k; row < (y + 1) * k; ++row) {
      for (const float distance : distances.subspan(row * grid.width() + x * k, k)) sum += distance;
    }
    return sum / static_cast<double>(k * k);
  });
}

struct Tap {
  std::int64_t offset;  // from the texel's first fine pixel
  double weight;
};

// A triangle two texels wide over the texel's centre, its weights summing to 1.
std::vector<Tap> tent_taps(std::uint32_t upscale) {
  const double k = upscale;
  std::vector<Tap> taps;
  double total = 0;
  // The triangle reaches half a texel into the neighbours on both sides. At an upscale of 2 the
  // offsets -1 to 2 weigh 0.25, 0.75, 0.75 and 0.25, and half of that once divided by their total
  // of 2. At 1 a single tap is left, and the value passes through.
  for (std::int64_t offset = -std::int64_t{upscale}; offset < 2 * upscale; ++offset) {
    const double weight = 1 - std::fabs(static_cast<double>(offset) + 0.5 - k / 2) / k;
    if (weight <= 0) continue;
    taps.push_back({offset, weight});
    total += weight;
  }
  for (Tap& tap : taps) tap.weight /= total;
  return taps;
}

std::vector<float> reduce_tent(std::span<const float> distances, const FineGrid& grid) {
  const std::vector<Tap> taps = tent_taps(grid.upscale);
  const auto fine = [&](std::size_t texel, const Tap& tap, std::size_t count) {
    // Taps of the outermost texels can reach past the grid, where the border pixel repeats.
    return clamp_index(static_cast<std::int64_t>(texel * grid.upscale) + tap.offset, count);
  };
  return each_texel(grid, [&](std::size_t x, std::size_t y) {
    double sum = 0;
    for (const Tap& down : taps) {
      const float* row = &distances[fine(y, down, grid.height()) * grid.width()];
      for (const Tap& across : taps) {
        sum += row[fine(x, across, grid.width())] * across.weight * down.weight;
      }
    }
    return sum;
  });
}

}  // namespace

std::vector<float> resample(std::span<const float> source, const FineGrid& grid, Sampling sampling,
                            float fill) {
  const auto columns = source_positions(grid.x, grid.upscale, sampling);
  const auto rows = source_positions(grid.y, grid.upscale, sampling);
  std::vector<float> values(grid.size(), fill);
  // Rows and columns of padding are stepped over, not written, so they keep `fill` on all sides.
  std::size_t y = std::size_t{grid.y.padding} * grid.upscale;
  for (const Blend<float>& row : rows) {
    float* out = &values[y++ * grid.width() + grid.x.padding * grid.upscale];
    for (const Blend<float>& column : columns) {
      *out++ = sampling == Sampling::Nearest ? source[row.first * grid.x.source + column.first]
                                             : row.sample(source.data(), grid.x.source, column);
    }
  }
  return values;
}

std::vector<float> reduce(std::span<const float> distances, const FineGrid& grid,
                          Downscale downscale) {
  if (downscale == Downscale::Box) return reduce_box(distances, grid);
  if (downscale == Downscale::Tent) return reduce_tent(distances, grid);
  return reduce_centre(distances, grid);
}

}  // namespace sdf
