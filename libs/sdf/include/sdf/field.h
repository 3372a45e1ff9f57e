// Signed distance fields from coverage masks. The same coverage and settings give the same bits on
// every platform.
#pragma once

#include <sdf/settings.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sdf {

// The distance from each texel's centre to the mask's edge, in texels, positive inside.
struct SdfField {
  std::vector<float> values;  // row-major
  std::uint32_t width = 0;    // padding included
  std::uint32_t height = 0;   // padding included
  std::uint32_t upscale = 1;  // the high-resolution pixels a texel that were actually used
  std::vector<std::string> warnings;

  bool operator==(const SdfField&) const = default;
};

// One value from 0 to 1 for each whole group of four straight RGBA bytes.
std::vector<float> coverage_rgba(std::span<const std::uint8_t> pixels, Channel channel,
                                 bool invert);

// One value from 0 to 1 for each byte.
std::vector<float> coverage_grey(std::span<const std::uint8_t> bytes, bool invert);

// The field of `coverage` (row-major, source_width × source_height values, at least one) at
// output_width × output_height texels plus `padding` on every side. A size of 0 counts as 1. The
// settings' own sizes and padding are not read.
//
// The upscale is lowered, with a warning, to bound the working grid, but never below one pixel a
// texel: a caller that takes sizes from a file must limit the field's own size first.
SdfField generate(std::span<const float> coverage, std::uint32_t source_width,
                  std::uint32_t source_height, std::uint32_t output_width,
                  std::uint32_t output_height, std::uint32_t padding, const SdfSettings& settings);

}  // namespace sdf
