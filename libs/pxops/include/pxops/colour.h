// A colour value is red | green << 8 | blue << 16 | alpha << 24, with straight alpha.
#pragma once

#include <array>
#include <cstdint>

namespace pxops {

constexpr uint32_t packed_colour(std::array<uint8_t, 4> rgba) {
  return rgba[0] | uint32_t{rgba[1]} << 8 | uint32_t{rgba[2]} << 16 | uint32_t{rgba[3]} << 24;
}

constexpr std::array<uint8_t, 4> colour_bytes(uint32_t colour) {
  return {static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
          static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 24)};
}

}  // namespace pxops
