/*
 * Expands palette indices to RGBA bytes and enlarges images by whole factors.
 */
#include <pxops/colour.h>
#include <pxops/image.h>

#include <algorithm>
#include <array>
#include <cstddef>

namespace pxops {

std::vector<uint8_t> Image::rgba() const {
  // Has an entry for every byte value, so an index past the palette reads four zeros, which is
  // transparent, and needs no check.
  std::array<std::array<uint8_t, 4>, 256> colours{};
  for (size_t index = 0; index < std::min(palette.size(), colours.size()); ++index) {
    colours[index] = colour_bytes(palette[index]);
  }
  std::vector<uint8_t> bytes(pixels.size() * 4);
  auto out = bytes.begin();
  for (const uint8_t index : pixels) out = std::copy_n(colours[index].begin(), 4, out);
  return bytes;
}

Image Image::scaled(uint32_t factor) const {
  factor = std::max(factor, 1u);
  Image result{{}, palette, width * factor, height * factor};
  // Widened first, so that the product is not cut to 32 bits.
  result.pixels.resize(size_t{result.width} * result.height);
  uint8_t* out = result.pixels.data();
  for (size_t y = 0; y < height; ++y) {
    // Each source row is stretched once, then copied `factor` - 1 times below itself.
    const uint8_t* const row = out;
    for (size_t x = 0; x < width; ++x) out = std::fill_n(out, factor, pixels[y * width + x]);
    for (uint32_t copy = 1; copy < factor; ++copy) out = std::copy_n(row, result.width, out);
  }
  return result;
}

}  // namespace pxops
