// The bitmap font that a stroke font's size is weighed against.
#pragma once

#include <pxops/image.h>
#include <txops/font.h>

#include "host/basics.h"

namespace quorvane {

// Every glyph at sizes 1 to 4, white on transparent, in rows of 512 pixels or as wide as the widest
// glyph. Fails past the picture limit.
Result<pxops::Image> sizes_atlas_image(const txops::Font& font);

}  // namespace quorvane
