// The row filters that PNG applies ahead of its compressor.
#pragma once

#include <optext/bytes.h>

#include <cstddef>

namespace pxops::png {

// Each row as a filter type and the bytes that it gives. The filter is the one whose bytes, read
// as signed, have the smallest sum of magnitudes; the lower type on a tie.
optext::Bytes filtered_rows(optext::ByteView pixels, std::size_t width, std::size_t height,
                            std::size_t pixel_bytes);

}  // namespace pxops::png
