// An indexed image, and the ways to turn it into something a screen or a file takes.
#pragma once

#include <cstdint>
#include <vector>

namespace pxops {

struct Image {
  std::vector<uint8_t> pixels;    // palette indexes, row by row from the top left
  std::vector<uint32_t> palette;  // red | green << 8 | blue << 16 | alpha << 24, straight alpha
  uint32_t width = 0;
  uint32_t height = 0;

  // Four bytes a pixel: red, green, blue, alpha. An index past the palette is transparent black.
  std::vector<uint8_t> rgba() const;

  // Each pixel as a block of factor × factor; 0 counts as 1. The caller bounds the size.
  Image scaled(uint32_t factor) const;

  // The smaller of the indexed and the RGBA encoding. Link `pxops_png` to use it.
  std::vector<uint8_t> png() const;

  bool operator==(const Image&) const = default;
};

}  // namespace pxops
