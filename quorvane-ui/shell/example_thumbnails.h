// The pictures on the start screen's tiles: a picture shrunk to fit, an icon cut from the icon
// sheet, or "Aa" set in a font. Each is made once; an example that cannot be drawn has none.
#pragma once

#include <pxops/render.h>
#include <txops/font.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "shell/examples.h"

namespace quorvane {

// The longer side of a thumbnail, in pixels.
inline constexpr std::uint32_t thumbnail_side = 96;

struct RgbaPicture {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;  // Straight alpha, rows from the top.
};

// The ink of "Aa" set at `size`, when there is some and it fits in 24 × 24.
struct FontInk {
  std::vector<std::array<std::int32_t, 2>> pixels;  // Column and row in the specimen.
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};
std::optional<FontInk> font_thumbnail_ink(const txops::Font& font, std::uint32_t size);

// The icon sheet, drawn.
pxops::Render draw_example_icons();

// At most thumbnail_side on its longer side.
std::optional<RgbaPicture> example_thumbnail(const Example& example,
                                             const pxops::Render& icon_sheet);

// Averages areas of the picture, weighted by their alpha, so that its longer side is `side`. A
// picture that already fits stays as it is.
RgbaPicture shrunk_to_fit(RgbaPicture picture, std::uint32_t side = thumbnail_side);

// The whole factor by which a thumbnail shows enlarged, at least 1.
std::uint32_t thumbnail_scale(std::uint32_t width, std::uint32_t height);

}  // namespace quorvane
