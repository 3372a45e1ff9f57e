// The indexed image that glyphs are set into. Whatever falls outside it is clipped.
#pragma once

#include <optext/colour.h>
#include <pxops/image.h>
#include <txops/font.h>

#include <cstdint>
#include <utility>

#include "host/basics.h"

namespace quorvane {

namespace sheet_colour {
inline constexpr optext::Colour background{0x0B, 0x0C, 0x0F, 0xFF};
inline constexpr optext::Colour line_band{0x16, 0x18, 0x1D, 0xFF};
inline constexpr optext::Colour ink{0xE8, 0xE8, 0xE8, 0xFF};
}  // namespace sheet_colour

// Colours join the palette in the order of their first use. There is room for 256.
class Sheet {
 public:
  // Fails past the picture limit.
  static Result<Sheet> make(std::int64_t width, std::int64_t height, optext::Colour background);

  void fill(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
            optext::Colour colour);
  void fill_rows(std::int64_t y, std::int64_t count, optext::Colour colour) {
    fill(0, y, image_.width, count, colour);
  }
  void fill_columns(std::int64_t x, std::int64_t count, optext::Colour colour) {
    fill(x, 0, count, image_.height, colour);
  }

  // Inks a bitmap with its top-left pixel at (x, y).
  void stamp(const txops::GlyphBitmap& glyph, std::int64_t x, std::int64_t y,
             optext::Colour colour);

  // The colour's place in the palette.
  std::uint8_t index_of(optext::Colour colour);

  pxops::Image take() && { return std::move(image_); }

 private:
  pxops::Image image_;
};

}  // namespace quorvane
