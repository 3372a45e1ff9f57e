// Nearest-neighbour enlargement of pictures that have no palette.
#pragma once

#include <sdf/output.h>

#include <cstdint>

#include "host/basics.h"

namespace quorvane {

// Each pixel, whatever its number of bytes, as a block of factor × factor. The factor is at
// least 1. Fails past the picture limit.
Result<Bytes> enlarged_pixels(ByteSpan pixels, std::uint32_t width, std::uint32_t height,
                              std::uint32_t factor);

// The field as an 8- or 16-bit grey PNG with each texel `scale` pixels across; 0 counts as 1.
Result<Bytes> sdf_preview_pixels(const sdf::SdfGrey& field, std::uint32_t scale);

}  // namespace quorvane
