// PNG encoders that spend time on making small files. They write only the chunks that the pixels
// need, so the same pixels always give the same bytes. Link `pxops_png` to use them.
#pragma once

#include <optext/bytes.h>
#include <pxops/image.h>

#include <cstddef>
#include <cstdint>

namespace pxops::png {

// `pixels` holds four bytes a pixel (red, green, blue, straight alpha), row by row from the top.
optext::Bytes rgba(std::uint32_t width, std::uint32_t height, optext::ByteView pixels);

// `samples` holds one byte a pixel, or when `sixteen` two, the high byte first.
optext::Bytes grey(std::uint32_t width, std::uint32_t height, bool sixteen,
                   optext::ByteView samples);

// At the smallest bit depth that holds the palette. Every pixel must name an entry of it;
// `Image::png` takes any image.
optext::Bytes indexed(const Image& image);

// The length of `bytes` as a zlib stream at the compressor's strongest level.
std::size_t zipped_size(optext::ByteView bytes);

}  // namespace pxops::png
