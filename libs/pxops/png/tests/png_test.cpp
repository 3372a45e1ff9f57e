// Everything is read back by libpng, which shares no code with the encoders.
#include <gmock/gmock.h>
#include <png.h>
#include <pxops/png.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <set>

namespace pxops {
namespace {

using optext::Bytes;
using optext::ByteView;

// Counted from the start of the file: 8 bytes of signature, 8 of chunk length and type, then 8 of
// width and height.
constexpr std::size_t depth_offset = 24, colour_type_offset = 25;

// Grey samples as they are stored; anything else as RGBA. A broken file aborts the test.
Bytes decode(ByteView file) {
  png_structp reader =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr,
                             [](png_structp, const char* text) { FAIL() << text; });
  png_infop info = png_create_info_struct(reader);
  // `file` is the decoder's own view and serves as the read position. Each read shortens it, so
  // the check at the end also catches bytes left over after the image.
  png_set_read_fn(reader, &file, [](png_structp from, png_bytep out, std::size_t size) {
    ByteView& rest = *static_cast<ByteView*>(png_get_io_ptr(from));
    if (size > rest.size()) png_error(from, "the file ends early");
    std::memcpy(out, rest.data(), size);
    rest = rest.subspan(size);
  });
  png_read_info(reader, info);
  // Expansion gives RGBA only if the file has a tRNS chunk. The added 0xFF alpha covers the other
  // case, so both compare with `Image::rgba`.
  if (png_get_color_type(reader, info) == PNG_COLOR_TYPE_PALETTE) {
    png_set_expand(reader);
    png_set_add_alpha(reader, 0xFF, PNG_FILLER_AFTER);
  }
  // Has to follow the transformations, so that the row size below is that of the converted pixels.
  png_read_update_info(reader, info);
  const std::size_t stride = png_get_rowbytes(reader, info);
  Bytes pixels(stride * png_get_image_height(reader, info));
  for (std::size_t i = 0; i < pixels.size(); i += stride) png_read_row(reader, &pixels[i], nullptr);
  png_read_end(reader, nullptr);
  png_destroy_read_struct(&reader, &info, nullptr);
  EXPECT_TRUE(file.empty());
  return pixels;
}

// Takes the first place where the type's text occurs. The length is in the four bytes before it
// and the data starts four bytes after it.
std::optional<Bytes> chunk(const Bytes& file, std::string_view type) {
  const std::size_t at = optext::as_text(file).find(type);
  if (at == std::string_view::npos) return std::nullopt;
  return Bytes(&file[at + 4], &file[at + 4] + png_get_uint_32(&file[at - 4]));
}

// Undoes the compression but not the filters, so each row still begins with its filter type. Rows
// of more than 65536 bytes in total would fail the check.
Bytes image_data(const Bytes& file) {
  const Bytes stream = chunk(file, "IDAT").value();
  Bytes rows(1 << 16);
  uLongf size = rows.size();
  EXPECT_EQ(uncompress(rows.data(), &size, stream.data(), stream.size()), Z_OK);
  rows.resize(size);
  return rows;
}

// Bytes from 0 to `values` - 1. The seed is `values` itself, so a test sees the same bytes on
// every run.
Bytes noise(std::size_t size, unsigned values) {
  std::mt19937 random(values);
  Bytes bytes(size);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random() % values);
  return bytes;
}

TEST(Png, RgbaAndGreyComeBackThroughEveryFilter) {
  constexpr std::uint32_t width = 3, height = 200;
  const Bytes pixels = noise(width * height * 4, 256);
  const Bytes file = png::rgba(width, height, pixels);
  EXPECT_EQ(decode(file), pixels);

  const Bytes rows = image_data(file);
  std::set<int> filters;
  // A row is its filter type and 12 bytes. The 200 short rows of noise differ enough for each of
  // the five filters to win somewhere.
  for (std::size_t i = 0; i < rows.size(); i += 1 + width * 4) filters.insert(rows[i]);
  EXPECT_EQ(filters, (std::set{0, 1, 2, 3, 4}));

  // The same 12 bytes a row, read as 12 samples of one byte or 6 of two.
  EXPECT_EQ(decode(png::grey(width * 4, height, false, pixels)), pixels);
  EXPECT_EQ(decode(png::grey(width * 2, height, true, pixels)), pixels);
}

TEST(Png, TheLowerFilterWinsATie) {
  // Sub and Paeth both score 10 + 20 + 30 + 1 = 61, as 255 counts as 1 and the second pixel is
  // predicted exactly. None scores 122. Type 1 therefore wins over type 4.
  EXPECT_EQ(image_data(png::rgba(2, 1, Bytes{10, 20, 30, 255, 10, 20, 30, 255})),
            (Bytes{1, 10, 20, 30, 255, 0, 0, 0, 0}));
  EXPECT_EQ(image_data(png::rgba(0, 2, {})), (Bytes{0, 0}));
}

TEST(Png, IndexedComesBackAtTheSmallestDepth) {
  // The counts lie on both sides of the limits 2, 4 and 16. A width of 13 leaves the last byte of
  // a row partly filled at depths 1, 2 and 4.
  const std::pair<unsigned, int> cases[] = {{1, 1}, {2, 1},  {3, 2},  {4, 2},
                                            {5, 4}, {16, 4}, {17, 8}, {256, 8}};
  for (const auto& [entries, depth] : cases) {
    Image image{noise(13 * 5, entries), {}, 13, 5};
    // The product wraps, but an odd factor keeps the entries distinct, and their alphas vary.
    for (std::uint32_t i = 0; i < entries; ++i) image.palette.push_back(i * 0x9E3779B9u);
    const Bytes file = png::indexed(image);
    EXPECT_EQ(file[depth_offset], depth);
    EXPECT_EQ(decode(file), image.rgba());
  }
}

TEST(Png, TransparencyStopsAtTheLastTranslucentEntry) {
  const Bytes file = png::indexed({{1, 2, 3}, {0xFF000001, 2, 0xFF000003, 0xFF000004}, 3, 1});
  // Indices 1, 2 and 3 at two bits each are 01 10 11, padded with 00 to 0x6C.
  EXPECT_EQ(image_data(file), (Bytes{0, 0x6C}));
  EXPECT_EQ(chunk(file, "tRNS"), (Bytes{0xFF, 0}));

  const Bytes bare = png::indexed({{0}, {}, 1, 1});
  EXPECT_EQ(chunk(bare, "PLTE"), (Bytes{0, 0, 0}));
  EXPECT_EQ(chunk(bare, "tRNS"), std::nullopt);
}

TEST(Png, AnImageTakesTheSmallerFileThatShowsItTruly) {
  const std::vector<std::uint32_t> two_colours{0xFF0000FF, 0xFF00FF00};
  // In turn: noise of one bit a pixel, which packs well; a single pixel whose palette alone takes
  // 1024 bytes; an empty palette that no index can name; and noise whose index 2 lies past two
  // colours.
  const std::pair<Image, int> cases[] = {
      {{noise(4096, 2), two_colours, 64, 64}, PNG_COLOR_TYPE_PALETTE},
      {{{0}, std::vector<std::uint32_t>(256), 1, 1}, PNG_COLOR_TYPE_RGBA},
      {{Bytes(65536), {}, 256, 256}, PNG_COLOR_TYPE_RGBA},
      {{noise(4096, 3), two_colours, 64, 64}, PNG_COLOR_TYPE_RGBA},
  };
  for (const auto& [image, colour_type] : cases) {
    const Bytes file = image.png();
    EXPECT_EQ(file[colour_type_offset], colour_type);
    EXPECT_EQ(decode(file), image.rgba());
  }
}

TEST(Png, ZippedSizeFollowsTheInformation) {
  using testing::AllOf, testing::Gt, testing::Lt;
  // The zlib header and checksum take 6 bytes, and even an empty stream needs something between
  // them.
  EXPECT_THAT(png::zipped_size({}), AllOf(Gt(6u), Lt(16u)));
  // Four equally likely values carry 2 bits each, so 8000 of them need about 2000 bytes.
  EXPECT_THAT(png::zipped_size(noise(8000, 4)), AllOf(Gt(2000u), Lt(2400u)));
}

}  // namespace
}  // namespace pxops
