// A font as one grey image of signed distance fields, and the JSON text that describes it.
#pragma once

#include <optext/result.h>
#include <sdf/settings.h>
#include <txops/font.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace txops {

inline constexpr uint32_t max_shrink = 8;
inline constexpr uint32_t max_atlas_width = 4096;

struct AtlasSettings {
  std::u32string chars;  // In this order; empty for every glyph of the font.
  uint32_t size = 1;     // The size that the font is drawn at.
  uint32_t shrink = 1;   // Pixels of that size to a texel, along each axis.
  uint32_t width = 0;    // In texels; 0 chooses a power of two.
  uint32_t gap = 1;      // Empty texels between neighbouring rectangles.
  bool operator==(const AtlasSettings&) const = default;
};

// The rectangle's top-left corner goes at (pen + left, baseline - top). A glyph without ink has
// only its advance.
struct AtlasGlyph {
  char32_t character = 0;
  uint32_t x = 0, y = 0, w = 0, h = 0;     // In texels, padding included.
  int32_t left = 0, top = 0, advance = 0;  // In pixels.
  bool operator==(const AtlasGlyph&) const = default;
};

struct SdfAtlas {
  std::vector<uint16_t> texels;  // Rows from the top; 0 to 255, or to 65535 when `sixteen`.
  uint32_t width = 1, height = 1;
  bool sixteen = false;
  std::vector<AtlasGlyph> glyphs;  // In the order of the character list.
  std::vector<std::string> warnings;
  sdf::SdfSettings settings;
  Metrics metrics;  // In pixels at `size`.
  Kerning kerning;  // Likewise; only pairs of characters in the atlas.
  uint32_t size = 1;
  uint32_t texel = 1;  // Pixels to a texel.
};

optext::Result<SdfAtlas> sdf_atlas(const Font& font, const sdf::SdfSettings& field_settings,
                                   const AtlasSettings& settings);

// The description that ships beside the atlas's image, which it names as `image`.
std::string atlas_json(const SdfAtlas& atlas, std::string_view image);

}  // namespace txops
