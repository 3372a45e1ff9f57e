/*
 * Scales an image into a capture, checking the size in 64 bits first so that the product cannot
 * wrap.
 */
#include "outputs/capture.h"

#include "workspaces/picture_limit.h"

namespace quorvane {

Result<Capture> enlarged_capture(const pxops::Image& image, std::uint32_t zoom) {
  OPTEXT_CHECK(
      check_picture_size(std::uint64_t{image.width} * zoom, std::uint64_t{image.height} * zoom));
  const pxops::Image enlarged = image.scaled(zoom);
  return Capture{{}, enlarged.rgba(), enlarged.width, enlarged.height};
}

}  // namespace quorvane
