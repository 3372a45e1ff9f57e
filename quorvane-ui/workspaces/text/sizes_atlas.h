// The bitmap font that a stroke font's size is weighed against.
#pragma once

#include <pxops/image.h>
#include <txops/font.h>

#include <cstdint>

#include "host/basics.h"

namespace quorvane {

// Well below the picture limit: weighing the atlas as a PNG holds about nine bytes for each of its
// pixels at once.
inline constexpr std::uint64_t max_sizes_atlas_pixels = 134217728;

// Every glyph at sizes 1 to 4, white on transparent, in rows of 512 pixels or as wide as the widest
// glyph. Fails past `max_sizes_atlas_pixels`.
Result<pxops::Image> sizes_atlas_image(const txops::Font& font);

}  // namespace quorvane
