// What ships of a distance field (grey levels or a PXTX plane), and how a shader would show it.
#pragma once

#include <sdf/field.h>
#include <sdf/settings.h>

#include <cstdint>
#include <span>
#include <vector>

namespace sdf {

// A field as greys over the whole range of its format: 0 to 255, or to 65535 when `sixteen`.
struct SdfGrey {
  std::vector<std::uint16_t> values;  // row-major
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool sixteen = false;

  bool operator==(const SdfGrey&) const = default;
};

// A field as levels of `planeBits` bits that span one texel on each side of the edge.
struct SdfPlane {
  std::vector<std::uint8_t> levels;  // one for each texel of `field`
  SdfField field;

  bool operator==(const SdfPlane&) const = default;
};

// An opaque picture of a magnified field.
struct Preview {
  std::vector<std::uint8_t> rgba;  // four bytes a pixel, row-major
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The level of each distance, by the settings' `inside`, `outside`, `edge` and `levels`. Any
// output but Grey16 has at most 256 levels.
std::vector<std::uint32_t> quantize(std::span<const float> values, const SdfSettings& settings);

// The field quantised, with its levels spread evenly from black to white.
SdfGrey grey(const SdfField& field, const SdfSettings& settings);

// One byte a value, or at 16 bits two with the high byte first, as PNG stores them.
std::vector<std::uint8_t> grey_bytes(const SdfGrey& grey);

// Generates the field of `coverage` without padding (see `generate`) and quantises it as a plane.
SdfPlane plane(std::span<const float> coverage, std::uint32_t source_width,
               std::uint32_t source_height, const SdfSettings& settings, std::uint32_t output_width,
               std::uint32_t output_height);

// Draws width × height `values` (levels as fractions of full scale) `zoom` times as large, light
// where they reach `threshold`, fading over `softness` on either side of it. A zoom of 0 is 1.
Preview magnify(std::span<const float> values, std::uint32_t width, std::uint32_t height,
                std::uint32_t zoom, float threshold, float softness);

}  // namespace sdf
