// How a signed distance field is made and shipped.
#pragma once

#include <cstdint>

namespace sdf {

// The enumerators' numbers are stored in files: never reorder them.

// A grey image of 8 or 16 bits, or a PXTX plane that ships under the image's own colours.
enum class Output : std::uint8_t { Grey8, Grey16, Plane };
// The part of a straight RGBA pixel that is coverage.
enum class Channel : std::uint8_t { Alpha, Red, Green, Blue, Luma };
// Hard is in or out at the threshold; Smooth reads partial coverage as a sub-pixel edge.
enum class Mask : std::uint8_t { Hard, Smooth };
// The exact Euclidean transform of the mask, or the distance to its anti-aliased edge.
enum class Method : std::uint8_t { Exact, Antialiased };
// How the high-resolution distances come down to one a texel.
enum class Downscale : std::uint8_t { Centre, Box, Tent };

inline constexpr std::uint32_t max_upscale = 16;
inline constexpr double max_spread = 4096;         // of `inside` and `outside`
inline constexpr std::uint32_t max_extent = 4096;  // of `padding`, `width` and `height`
inline constexpr std::uint32_t max_levels = 65536;
inline constexpr std::uint8_t max_plane_bits = 3;

// The sixteen settings, in the order of their text and binary forms. The ranges are those that
// the text form accepts; this library takes any value and clamps what it uses.
struct SdfSettings {
  Output output = Output::Grey8;
  Channel channel = Channel::Alpha;
  Mask mask = Mask::Smooth;
  double threshold = 0.5;     // coverage at or above it is inside; above 0, at most 1
  bool invert = false;        // the inside is where the channel is low
  std::uint32_t upscale = 4;  // high-resolution pixels a source pixel; at least 1
  Method method = Method::Exact;
  Downscale downscale = Downscale::Centre;
  double inside = 4;           // texels inside the edge at which the value reaches 1; above 0
  double outside = 4;          // texels outside the edge at which the value reaches 0; above 0
  double edge = 0.5;           // the value of the edge itself; 0 to 1
  std::uint32_t padding = 0;   // texels of outside added on every side
  std::uint32_t width = 0;     // of the field without its padding; 0 takes the source's
  std::uint32_t height = 0;    // likewise
  std::uint32_t levels = 0;    // grey levels, at least 2; 0 for all that the format has
  std::uint8_t planeBits = 2;  // bits a plane value; at least 1

  // For an application that keeps a switch beside the settings. Never stored, never read here.
  bool enabled = false;

  bool operator==(const SdfSettings&) const = default;
};

}  // namespace sdf
