/*
 * Paints rectangles and glyph bitmaps into a palette image. Both painters look up the colour's
 * index first, then clip their area to the image and write that index row by row.
 */
#include "workspaces/text/sheet.h"

#include <pxops/colour.h>

#include <algorithm>

#include "workspaces/picture_limit.h"

namespace quorvane {
namespace {

struct Run {
  std::int64_t first = 0, end = 0;
};

// Both ends are clamped, so a run wholly outside comes out empty. With a limit of 8, start -3 and
// length 10 give 0 to 7, while start 12 gives 8 to 8.
Run clipped(std::int64_t start, std::int64_t length, std::int64_t limit) {
  const std::int64_t first = std::clamp<std::int64_t>(start, 0, limit);
  return {first, std::clamp(start + length, first, limit)};
}

}  // namespace

Result<Sheet> Sheet::make(std::int64_t width, std::int64_t height, optext::Colour background) {
  OPTEXT_CHECK(
      check_picture_size(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height)));
  Sheet sheet;
  sheet.image_.width = static_cast<std::uint32_t>(width);
  sheet.image_.height = static_cast<std::uint32_t>(height);
  // Looking up the background here makes it the first colour in the palette.
  sheet.image_.pixels.assign(static_cast<std::size_t>(width * height), sheet.index_of(background));
  return sheet;
}

void Sheet::fill(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                 optext::Colour colour) {
  const std::uint8_t index = index_of(colour);
  const Run across = clipped(x, width, image_.width);
  const Run down = clipped(y, height, image_.height);
  for (std::int64_t row = down.first; row < down.end; ++row) {
    const auto pixels = image_.pixels.begin() + row * image_.width;
    std::fill(pixels + across.first, pixels + across.end, index);
  }
}

void Sheet::stamp(const txops::GlyphBitmap& glyph, std::int64_t x, std::int64_t y,
                  optext::Colour colour) {
  const std::uint8_t index = index_of(colour);
  const Run across = clipped(x, glyph.width, image_.width);
  const Run down = clipped(y, glyph.height, image_.height);
  for (std::int64_t row = down.first; row < down.end; ++row) {
    const auto pixels = image_.pixels.begin() + row * image_.width;
    const auto ink = glyph.bitmap.begin() + (row - y) * glyph.width;
    for (std::int64_t column = across.first; column < across.end; ++column) {
      // Subtracting x turns a sheet column back into a bitmap column: with x at -2, column 0 reads
      // ink[2]. Blank pixels are skipped, so what lies beneath shows through.
      if (ink[column - x] != 0) pixels[column] = index;
    }
  }
}

std::uint8_t Sheet::index_of(optext::Colour colour) {
  const std::uint32_t packed = pxops::packed_colour(colour);
  const auto index = std::ranges::find(image_.palette, packed) - image_.palette.begin();
  // A new colour's index is the palette's size before it is added.
  if (index == std::ssize(image_.palette)) image_.palette.push_back(packed);
  return static_cast<std::uint8_t>(index);
}

}  // namespace quorvane
