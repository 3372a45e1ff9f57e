/*
 * Encodes pixels as complete PNG files in memory. Each encoder prepares rows that begin with a
 * filter type, and `write_png` compresses them and wraps them in chunks. `Image::png` builds on
 * the RGBA and indexed encoders and keeps the shorter file when both can show the image.
 */
#include <libdeflate.h>
#include <pxops/png.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string_view>

#include "filter.h"

namespace pxops::png {
namespace {

using optext::Bytes;
using optext::ByteView;

constexpr std::string_view signature = "\x89PNG\r\n\x1A\n";
constexpr int image_level = 9;
constexpr int strongest_level = 12;
constexpr std::uint8_t opaque = 0xFF;
// Alpha is the top byte of a colour.
constexpr std::uint32_t opaque_black = 0xFF000000;

enum class ColourType : std::uint8_t { Grey = 0, Indexed = 3, Rgba = 6 };

struct Chunk {
  std::string_view type;
  Bytes data;
};

// The bound makes `room` large enough for any result, so compression cannot fail for lack of
// space. A compressor that cannot be allocated is reported as `std::bad_alloc`.
Bytes zlib_stream(ByteView bytes, int level) {
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(level), libdeflate_free_compressor);
  if (!compressor) throw std::bad_alloc();
  // Left uninitialised: a stream seldom touches more than a sliver of the worst case.
  const std::size_t room = libdeflate_zlib_compress_bound(compressor.get(), bytes.size());
  const auto stream = std::make_unique_for_overwrite<std::uint8_t[]>(room);
  const std::size_t size =
      libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), stream.get(), room);
  return Bytes(stream.get(), stream.get() + size);
}

// The length counts the data alone, while the checksum covers type and data. That is why `start`
// is taken after the length is written. An empty chunk still has a checksum, over its four type
// bytes.
void write_chunk(Bytes& out, std::string_view type, ByteView data) {
  optext::push_be<std::uint32_t>(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  optext::push_text(out, type);
  optext::push_bytes(out, data);
  optext::push_be<std::uint32_t>(out, libdeflate_crc32(0, &out[start], out.size() - start));
}

// `chunks` go between the header and the pixels, where a palette has to be. Each row in `rows`
// must already begin with its filter type.
Bytes write_png(std::uint32_t width, std::uint32_t height, std::uint8_t depth, ColourType type,
                std::span<const Chunk> chunks, ByteView rows) {
  Bytes header;
  optext::push_be<std::uint32_t>(header, width);
  optext::push_be<std::uint32_t>(header, height);
  header.push_back(depth);
  header.push_back(static_cast<std::uint8_t>(type));
  header.resize(header.size() + 3);  // deflate, adaptive filters, not interlaced

  Bytes file;
  optext::push_text(file, signature);
  write_chunk(file, "IHDR", header);
  for (const Chunk& chunk : chunks) write_chunk(file, chunk.type, chunk.data);
  write_chunk(file, "IDAT", zlib_stream(rows, image_level));
  write_chunk(file, "IEND", {});
  return file;
}

// Five entries pass 2 and 4 but fit in 16, so they take 4 bits. An empty palette takes 1 bit.
std::uint8_t index_depth(std::size_t entries) {
  std::uint8_t depth = 1;
  while (depth < 8 && entries > (1u << depth)) depth *= 2;
  return depth;
}

// Unfiltered: differences between indices mean nothing.
Bytes packed_rows(const Image& image, std::size_t depth) {
  // One filter byte, then the row's bits rounded up to whole bytes: 13 pixels of 2 bits are 26
  // bits, so 4 bytes and a stride of 5.
  const std::size_t stride = 1 + (image.width * depth + 7) / 8;
  // The zeros matter: they are the filter type of each row and its padding bits, and pixels are
  // combined into them with OR.
  Bytes rows(stride * image.height);
  const std::uint8_t* pixel = image.pixels.data();
  for (std::size_t y = 0; y < image.height; ++y) {
    std::uint8_t* const row = rows.data() + y * stride + 1;
    for (std::size_t bit = 0; bit < image.width * depth; bit += depth) {
      // The leftmost pixel takes the highest bits. At depth 2 the second pixel is shifted by 8 - 2
      // - 2 = 4. An index too large for the depth would spill into its neighbour's bits.
      row[bit / 8] |= static_cast<std::uint8_t>(*pixel++ << (8 - depth - bit % 8));
    }
  }
  return rows;
}

std::vector<Chunk> palette_chunks(std::span<const std::uint32_t> palette) {
  // PNG does not allow a palette without entries.
  if (palette.empty()) palette = {&opaque_black, 1};
  Bytes colours, alphas;
  for (const std::uint32_t entry : palette) {
    // Little-endian order gives red, green, blue, alpha. The alpha is then moved to its own list,
    // since PLTE holds three bytes an entry.
    optext::push_le<std::uint32_t>(colours, entry);
    alphas.push_back(colours.back());
    colours.pop_back();
  }
  while (!alphas.empty() && alphas.back() == opaque) alphas.pop_back();

  // A decoder takes entries beyond the end of tRNS as opaque, so only trailing opaque alphas could
  // be dropped. PLTE has to come first.
  std::vector<Chunk> chunks{{"PLTE", colours}};
  if (!alphas.empty()) chunks.push_back({"tRNS", alphas});
  return chunks;
}

}  // namespace

Bytes rgba(std::uint32_t width, std::uint32_t height, ByteView pixels) {
  return write_png(width, height, 8, ColourType::Rgba, {}, filtered_rows(pixels, width, height, 4));
}

// The filter works in steps of a whole sample, so high bytes are predicted from high bytes and low
// from low.
Bytes grey(std::uint32_t width, std::uint32_t height, bool sixteen, ByteView samples) {
  return write_png(width, height, sixteen ? 16 : 8, ColourType::Grey, {},
                   filtered_rows(samples, width, height, sixteen ? 2 : 1));
}

Bytes indexed(const Image& image) {
  const std::uint8_t depth = index_depth(image.palette.size());
  return write_png(image.width, image.height, depth, ColourType::Indexed,
                   palette_chunks(image.palette), packed_rows(image, depth));
}

std::size_t zipped_size(ByteView bytes) { return zlib_stream(bytes, strongest_level).size(); }

}  // namespace pxops::png

std::vector<std::uint8_t> pxops::Image::png() const {
  optext::Bytes full = png::rgba(width, height, rgba());
  // An index past the palette is transparent, which an indexed file cannot say.
  if (std::ranges::any_of(pixels, [&](std::uint8_t index) { return index >= palette.size(); })) {
    return full;
  }
  optext::Bytes packed = png::indexed(*this);
  // The indexed file wins a tie. The moves are needed because a conditional expression would
  // otherwise copy its result.
  return full.size() < packed.size() ? std::move(full) : std::move(packed);
}
