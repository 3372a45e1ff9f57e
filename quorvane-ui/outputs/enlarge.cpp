/*
 * Enlarges raw pixels by a whole factor, and sends an SDF's grey bytes through the same step on
 * the way to a PNG.
 */
#include "outputs/enlarge.h"

#include <pxops/png.h>

#include <algorithm>

#include "workspaces/picture_limit.h"

namespace quorvane {

Result<Bytes> enlarged_pixels(ByteSpan pixels, std::uint32_t width, std::uint32_t height,
                              std::uint32_t factor) {
  OPTEXT_CHECK(check_picture_size(std::uint64_t{width} * factor, std::uint64_t{height} * factor));
  Bytes enlarged(pixels.size() * factor * factor);
  // A width or height of 0 must leave here, before the divisions below.
  if (enlarged.empty()) return enlarged;

  // The buffer tells the bytes in a pixel: 8 bytes for 2 × 2 pixels make 2.
  const std::size_t pixel_size = pixels.size() / height / width;
  const std::uint8_t* pixel = pixels.data();
  std::uint8_t* out = enlarged.data();
  for (std::uint32_t y = 0; y < height; ++y) {
    const std::uint8_t* const row = out;
    for (std::uint32_t x = 0; x < width; ++x, pixel += pixel_size) {
      for (std::uint32_t i = 0; i < factor; ++i) out = std::copy_n(pixel, pixel_size, out);
    }
    const std::ptrdiff_t row_size = out - row;
    // The row just written is the first of its block, so factor - 1 copies complete it.
    for (std::uint32_t i = 1; i < factor; ++i) out = std::copy_n(row, row_size, out);
  }
  return enlarged;
}

Result<Bytes> sdf_preview_pixels(const sdf::SdfGrey& field, std::uint32_t scale) {
  scale = std::max(scale, 1u);
  OPTEXT_TRY(const Bytes samples,
             enlarged_pixels(sdf::grey_bytes(field), field.width, field.height, scale));
  return pxops::png::grey(field.width * scale, field.height * scale, field.sixteen, samples);
}

}  // namespace quorvane
