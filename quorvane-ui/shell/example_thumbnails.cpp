/*
 * Makes a small picture for an example. Pixel art is rendered from its text, models and sounds get
 * an icon cut from a shared sheet, and fonts get a tile with their ink centred on it. Whatever
 * comes out is then reduced by area averaging if it is too large. A step that fails gives an empty
 * optional, which is passed up so that the example simply has no picture.
 */
#include "shell/example_thumbnails.h"

#include <builtin/files.h>
#include <pxops/document.h>
#include <pxops/load.h>
#include <txops/compile.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "documents/base_fonts.h"
#include "documents/font_compilation.h"
#include "workspaces/text/font_specimen.h"
#include "workspaces/text/sheet.h"

namespace quorvane {
namespace {

constexpr std::uint32_t font_tile_side = 32;
// Leaves at least four pixels free on each side of the 32-pixel tile.
constexpr std::int32_t font_ink_limit = 24;
constexpr optext::Colour font_tile_frame{0x4a, 0x6a, 0xb0, 0xff};
constexpr optext::Colour font_tile_ink{0xcf, 0xe0, 0xff, 0xff};

// Clamps before the cast, because converting a double outside the byte's range is undefined.
std::uint8_t rounded_byte(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0, 255.0));
}

RgbaPicture picture_of(const pxops::Image& image) {
  return {image.width, image.height, image.rgba()};
}

RgbaPicture cut(const RgbaPicture& sheet, const pxops::Region& region) {
  // Clips a span to the sheet. Start -2 and length 10 give 0 to 8. The sum is made in 64 bits so
  // that it cannot overflow, and the end is never less than the start, so a region outside the
  // sheet comes out empty instead of negative.
  const auto clipped = [](std::int32_t at, std::int32_t length, std::uint32_t limit) {
    const std::int64_t from = std::clamp<std::int64_t>(at, 0, limit);
    return std::array{from, std::clamp<std::int64_t>(std::int64_t{at} + length, from, limit)};
  };
  const auto [left, right] = clipped(region.x, region.w, sheet.width);
  const auto [top, bottom] = clipped(region.y, region.h, sheet.height);
  RgbaPicture part{
      static_cast<std::uint32_t>(right - left), static_cast<std::uint32_t>(bottom - top), {}};
  for (std::int64_t y = top; y < bottom; ++y) {
    const auto row = sheet.rgba.begin() + (y * sheet.width + left) * 4;
    part.rgba.insert(part.rgba.end(), row, row + (right - left) * 4);
  }
  return part;
}

// A font that fails the strict compilation gets a second, lenient one, which is given the errors
// of the first. Only if that yields nothing either is there no font.
std::optional<txops::Font> compiled_font(std::string_view text) {
  const txops::Document document = txops::Document::parse(text);
  const BaseFonts built_in;
  txops::Compiled font = txops::compile(document, built_in.resolver());
  if (font) return std::move(*font);
  return compile_lenient(document, std::move(font.error()), built_in.resolver());
}

// "Aa" in light ink on a dark blue tile with rounded corners.
RgbaPicture font_tile(const FontInk& ink) {
  constexpr std::int32_t side = font_tile_side;
  // The tile starts as zeros, which is fully transparent. Its corners look rounded because the
  // loops below never write the pixels outside the inset.
  RgbaPicture tile{font_tile_side, font_tile_side, std::vector<std::uint8_t>(side * side * 4)};
  const auto set = [&](std::int32_t x, std::int32_t y, optext::Colour colour) {
    std::ranges::copy(colour, tile.rgba.begin() + (y * side + x) * 4);
  };
  for (std::int32_t y = 0; y < side; ++y) {
    // The frame is two pixels in from the corners on the outer rows, one on the next.
    const std::int32_t inset = y == 0 || y == side - 1 ? 2 : y == 1 || y == side - 2 ? 1 : 0;
    // The fill darkens downwards, from 42, 48, 70 at the top to 24, 27, 39 at row 31.
    const double t = y / 32.0;
    const optext::Colour fill{rounded_byte(42 - 19 * t), rounded_byte(48 - 22 * t),
                              rounded_byte(70 - 32 * t), 255};
    for (std::int32_t x = inset; x < side - inset; ++x) {
      // An inset of 2 occurs only on the top and bottom rows, which are all frame.
      const bool edge = inset == 2 || x == inset || x == side - 1 - inset;
      set(x, y, edge ? font_tile_frame : fill);
    }
  }
  // Moves the ink from its place in the specimen to the middle of the tile. Ink 21 wide starts at
  // column (32 - 21) / 2 = 5 and ends at 25. The limit kept by font_thumbnail_ink ensures that
  // nothing is written outside the tile.
  for (const auto& [x, y] : ink.pixels) {
    set((side - ink.width) / 2 + x - ink.left, (side - ink.height) / 2 + y - ink.top,
        font_tile_ink);
  }
  return tile;
}

std::optional<RgbaPicture> font_thumbnail(std::string_view text) {
  const std::optional<txops::Font> font = compiled_font(text);
  if (!font) return std::nullopt;
  // Tries the largest size first, so the first one whose ink fits is the best. The count stops at
  // 1, before the unsigned size could wrap.
  for (std::uint32_t size = 6; size >= 1; --size) {
    if (const std::optional<FontInk> ink = font_thumbnail_ink(*font, size)) return font_tile(*ink);
  }
  return std::nullopt;
}

std::optional<RgbaPicture> unshrunk_thumbnail(const Example& example,
                                              const pxops::Render& icon_sheet) {
  switch (example.category) {
    case ExampleCategory::PixelArt: {
      const auto image = pxops::render_text(example_text(example));
      if (!image) return std::nullopt;
      return picture_of(*image);
    }
    case ExampleCategory::Models:
    case ExampleCategory::Music:
    case ExampleCategory::SoundEffects: {
      // The icon's region is named like the file up to its first dot; a name without a dot is used
      // whole.
      const std::string_view name = example.file_name.substr(0, example.file_name.find('.'));
      const auto region = std::ranges::find(icon_sheet.regions, name, &pxops::Region::name);
      if (region == icon_sheet.regions.end()) return std::nullopt;
      return cut(picture_of(icon_sheet.image), *region);
    }
    case ExampleCategory::Fonts: break;
  }
  return font_thumbnail(example_text(example));
}

// How much of the source span [from, to) a source index covers.
double overlap(std::uint32_t index, double from, double to) {
  // For the span from 1.5 to 3.25, index 1 gives 0.5, index 2 gives 1 and index 3 gives 0.25. An
  // index outside the span would give a negative number, so callers must pass only those that
  // touch it.
  return std::min<double>(index + 1, to) - std::max<double>(index, from);
}

// A part of the source, from `left` to `right` and from `top` to `bottom` in source pixels.
struct SourceBox {
  double left, right, top, bottom;
};

// The pixels under the box, each weighted by how much of it the box covers, with the colours
// weighted by their alpha too.
void push_box_average(const RgbaPicture& picture, const SourceBox& box,
                      std::vector<std::uint8_t>& rgba) {
  // The limits keep the loops inside the picture if rounding puts the box's end slightly past its
  // edge.
  const auto last_row = std::min(picture.height, static_cast<std::uint32_t>(std::ceil(box.bottom)));
  const auto last_column =
      std::min(picture.width, static_cast<std::uint32_t>(std::ceil(box.right)));
  std::array<double, 3> colour{};
  double alpha = 0;
  double weights = 0;
  for (auto y = static_cast<std::uint32_t>(std::floor(box.top)); y < last_row; ++y) {
    for (auto x = static_cast<std::uint32_t>(std::floor(box.left)); x < last_column; ++x) {
      const double weight = overlap(x, box.left, box.right) * overlap(y, box.top, box.bottom);
      const std::uint8_t* source = &picture.rgba[(std::size_t{y} * picture.width + x) * 4];
      // Without the alpha in the weight, the colour of invisible pixels would bleed into the
      // edges. One opaque red pixel and one transparent white pixel of equal area average to pure
      // red with alpha 128, not to pink.
      const double a = source[3] * weight;
      for (std::size_t c = 0; c < 3; ++c) colour[c] += source[c] * a;
      alpha += a;
      weights += weight;
    }
  }
  // Where all is transparent there is no colour to divide out, so the pixel becomes black with
  // zero alpha.
  for (const double channel : colour) rgba.push_back(alpha > 0 ? rounded_byte(channel / alpha) : 0);
  // Alpha is averaged over the area alone. The tiny floor prevents a division by zero.
  rgba.push_back(rounded_byte(alpha / std::max(weights, 0x1p-23)));
}

}  // namespace

// Recognises ink by an exact match of all four bytes with the sheet's ink colour, so pixels of any
// other colour are passed over. Positions are kept as they are in the specimen, and font_tile
// shifts them.
std::optional<FontInk> font_thumbnail_ink(const txops::Font& font, std::uint32_t size) {
  const std::array sizes{size};
  const Result<Specimen> specimen = specimen_layout(font, "Aa", sizes);
  if (!specimen) return std::nullopt;
  const RgbaPicture picture = picture_of(specimen->image);
  const optext::Colour ink = sheet_colour::ink;
  // Starting from the largest value lets the first ink pixel set the left and top edges.
  FontInk found{.left = std::numeric_limits<std::int32_t>::max(),
                .top = std::numeric_limits<std::int32_t>::max()};
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  for (std::uint32_t y = 0; y < picture.height; ++y) {
    for (std::uint32_t x = 0; x < picture.width; ++x) {
      if (!std::equal(ink.begin(), ink.end(), picture.rgba.begin() + (y * picture.width + x) * 4))
        continue;
      const std::int32_t column = static_cast<std::int32_t>(x);
      const std::int32_t row = static_cast<std::int32_t>(y);
      found.left = std::min(found.left, column);
      found.top = std::min(found.top, row);
      right = std::max(right, column);
      bottom = std::max(bottom, row);
      found.pixels.push_back({column, row});
    }
  }
  // Both edges are inclusive, hence the 1. With no ink these figures are meaningless negatives,
  // and the check for empty pixels below rejects them.
  found.width = right - found.left + 1;
  found.height = bottom - found.top + 1;
  if (found.pixels.empty() || found.width > font_ink_limit || found.height > font_ink_limit) {
    return std::nullopt;
  }
  return found;
}

// The render carries the named regions by which the icons are found, so one drawing can serve many
// examples.
pxops::Render draw_example_icons() {
  return pxops::Document::parse(builtin::file("assets/example-icons.pxop")).render();
}

std::optional<RgbaPicture> example_thumbnail(const Example& example,
                                             const pxops::Render& icon_sheet) {
  std::optional<RgbaPicture> picture = unshrunk_thumbnail(example, icon_sheet);
  // An icon region that was clipped away entirely arrives here with a side of 0. It must not go
  // on, as there would be nothing to show.
  if (!picture || picture->width == 0 || picture->height == 0) return std::nullopt;
  return shrunk_to_fit(std::move(*picture));
}

RgbaPicture shrunk_to_fit(RgbaPicture picture, std::uint32_t side) {
  const std::uint32_t longer = std::max(picture.width, picture.height);
  if (longer <= side) return picture;
  const double factor = static_cast<double>(longer) / side;
  // A picture 200 × 50 with a side of 96 has a factor of about 2.083 and becomes 96 × 24. The
  // floor of 1 keeps very thin pictures: at 1000 × 3 the height would round to 0.
  const auto shrunk = [&](std::uint32_t length) {
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::round(length / factor)));
  };
  RgbaPicture result{shrunk(picture.width), shrunk(picture.height), {}};
  result.rgba.reserve(std::size_t{result.width} * result.height * 4);
  // The steps are taken from the rounded sizes and not from `factor`, so that the boxes cover the
  // source exactly. At 200 × 3 the height becomes 1 and its step 3, where the factor would have
  // left part of the source unread.
  const double sx = static_cast<double>(picture.width) / result.width;
  const double sy = static_cast<double>(picture.height) / result.height;
  for (std::uint32_t j = 0; j < result.height; ++j) {
    for (std::uint32_t i = 0; i < result.width; ++i) {
      push_box_average(picture, {i * sx, (i + 1) * sx, j * sy, (j + 1) * sy}, result.rgba);
    }
  }
  return result;
}

std::uint32_t thumbnail_scale(std::uint32_t width, std::uint32_t height) {
  // The 1 among the candidates avoids dividing by zero for an empty picture. A longer side of 32
  // gives 3, 40 gives 2, and anything above 96 would give 0 and is raised to 1.
  const std::uint32_t longer = std::max({width, height, 1u});
  return std::max(1u, thumbnail_side / longer);
}

}  // namespace quorvane
