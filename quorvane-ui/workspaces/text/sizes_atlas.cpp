#include "workspaces/text/sizes_atlas.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "workspaces/picture_limit.h"
#include "workspaces/text/font_specimen.h"
#include "workspaces/text/sheet.h"

namespace quorvane {
namespace {

constexpr std::int64_t row_width = 512;
constexpr optext::Colour transparent{0, 0, 0, 0};
constexpr optext::Colour white{255, 255, 255, 255};

struct Placed {
  txops::GlyphBitmap glyph;
  std::int64_t x = 0, y = 0;
};

}  // namespace

Result<pxops::Image> sizes_atlas_image(const txops::Font& font) {
  std::vector<Placed> placed;
  std::int64_t x = 0, y = 0, width = row_width, height = 0;
  for (const std::uint32_t size : specimen_sizes) {
    for (const auto& entry : font.glyphs) {
      OPTEXT_TRY(std::optional<txops::GlyphBitmap> glyph, font.render_glyph(entry.first, size));
      if (!glyph || glyph->width == 0) continue;
      if (x + glyph->width > row_width) {
        x = 0;
        y = std::max(y, height) + 1;
      }
      width = std::max<std::int64_t>(width, glyph->width);
      height = std::max(height, y + glyph->height);
      // Checked as the atlas grows, so that the bitmaps held stay within the limit too.
      OPTEXT_CHECK(check_picture_size(static_cast<std::uint64_t>(width),
                                      static_cast<std::uint64_t>(height)));
      placed.push_back({std::move(*glyph), x, y});
      x += placed.back().glyph.width + 1;
    }
  }

  OPTEXT_TRY(Sheet sheet, Sheet::make(width, std::max<std::int64_t>(height, 1), transparent));
  sheet.index_of(white);  // Two colours even without ink.
  for (const Placed& one : placed) sheet.stamp(one.glyph, one.x, one.y, white);
  return std::move(sheet).take();
}

}  // namespace quorvane
