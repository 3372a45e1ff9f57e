// The generator's high-resolution grid, and the ways onto it from the source and off it to texels.
#pragma once

#include <sdf/settings.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sdf {

// The sizes along one axis. `source` and `output` are at least 1.
struct Axis {
  std::uint32_t source = 1;
  std::uint32_t output = 1;
  std::uint32_t padding = 0;

  std::uint32_t texels() const { return output + 2 * padding; }
};

// The padded field at `upscale` × `upscale` pixels a texel.
struct FineGrid {
  Axis x;
  Axis y;
  std::uint32_t upscale = 1;

  std::uint32_t width() const { return x.texels() * upscale; }
  std::uint32_t height() const { return y.texels() * upscale; }
  std::size_t size() const { return std::size_t{width()} * height(); }
};

enum class Sampling { Nearest, Bilinear };

// The source on the fine grid, with `fill` in the padding.
std::vector<float> resample(std::span<const float> source, const FineGrid& grid, Sampling sampling,
                            float fill);

// One distance a texel, in texels, from one a fine pixel, in fine pixels.
std::vector<float> reduce(std::span<const float> distances, const FineGrid& grid,
                          Downscale downscale);

}  // namespace sdf
