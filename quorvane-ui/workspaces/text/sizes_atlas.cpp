/*
 * Lays out a font's glyphs at each specimen size and paints them on one sheet. The first pass
 * renders the bitmaps and gives each a place, which settles the atlas's size. Only then is the
 * sheet made and stamped, since it cannot grow.
 */
#include "workspaces/text/sizes_atlas.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "workspaces/text/font_specimen.h"
#include "workspaces/text/sheet.h"

namespace quorvane {
namespace {

constexpr std::int64_t row_width = 512;
constexpr optext::Colour transparent{0, 0, 0, 0};
constexpr optext::Colour white{255, 255, 255, 255};

struct Placed {
  std::size_t bitmap = 0;
  std::int64_t x = 0, y = 0;
};

// The glyphs drawn at one size, each drawn glyph once: its aliases share its bitmap.
class SizeBitmaps {
 public:
  SizeBitmaps(const txops::Font& font, std::uint32_t size, std::vector<txops::GlyphBitmap>& all)
      : renderer_(font, size), all_(all) {}

  // The bitmap's index in `all`; none for a glyph without ink.
  Result<std::optional<std::size_t>> bitmap(char32_t character) {
    const std::optional<char32_t> drawn = renderer_.resolve(character);
    if (!drawn) return std::nullopt;
    if (const auto known = by_drawn_.find(*drawn); known != by_drawn_.end()) return known->second;
    OPTEXT_TRY(std::optional<txops::GlyphBitmap> glyph, renderer_.render(character));
    std::optional<std::size_t> index;
    if (glyph && glyph->width != 0) {
      index = all_.size();
      all_.push_back(std::move(*glyph));
    }
    // A glyph without ink is remembered too, as an empty index, so its aliases do not render it
    // again.
    by_drawn_.emplace(*drawn, index);
    return index;
  }

 private:
  txops::GlyphRenderer renderer_;
  std::vector<txops::GlyphBitmap>& all_;
  std::map<char32_t, std::optional<std::size_t>> by_drawn_;
};

Result<void> check_atlas_size(std::int64_t width, std::int64_t height) {
  // Dividing avoids a product that could overflow. At the usual width of 512 the limit is 262144
  // rows. The width starts at 512 and only grows, so it is never zero here.
  if (height <= static_cast<std::int64_t>(max_sizes_atlas_pixels) / width) return {};
  return fail("the atlas would be {}×{}: at most {} pixels", width, height, max_sizes_atlas_pixels);
}

}  // namespace

Result<pxops::Image> sizes_atlas_image(const txops::Font& font) {
  std::vector<txops::GlyphBitmap> bitmaps;
  std::vector<Placed> placed;
  std::int64_t x = 0, y = 0, width = row_width, height = 0;
  for (const std::uint32_t size : specimen_sizes) {
    // The lookup is by character alone, so each size needs a fresh one. The bitmaps and the pen
    // position carry on across sizes.
    SizeBitmaps drawn(font, size, bitmaps);
    for (const auto& entry : font.glyphs) {
      OPTEXT_TRY(const std::optional<std::size_t> index, drawn.bitmap(entry.first));
      if (!index) continue;
      const txops::GlyphBitmap& glyph = bitmaps[*index];
      if (x + glyph.width > row_width) {
        x = 0;
        // `height` is the lowest edge so far, so the new row clears the tallest glyph above it and
        // leaves one blank line.
        y = std::max(y, height) + 1;
      }
      width = std::max<std::int64_t>(width, glyph.width);
      height = std::max(height, y + glyph.height);
      // Checked as the atlas grows, so that the bitmaps held stay within the limit too.
      OPTEXT_CHECK(check_atlas_size(width, height));
      // An alias shares its bitmap but still gets a place of its own.
      placed.push_back({*index, x, y});
      x += glyph.width + 1;
    }
  }

  OPTEXT_TRY(Sheet sheet, Sheet::make(width, std::max<std::int64_t>(height, 1), transparent));
  sheet.index_of(white);  // Two colours even without ink.
  for (const Placed& one : placed) sheet.stamp(bitmaps[one.bitmap], one.x, one.y, white);
  return std::move(sheet).take();
}

}  // namespace quorvane
