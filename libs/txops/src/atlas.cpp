/*
 * Turns a stroke font into one grey image of distance fields, plus a rectangle and a pen offset
 * for each character. Glyphs are first measured into entries on a texel grid, then packed into
 * rows, and only then painted, turned into fields and written into the image. The entries carry
 * the state from step to step: measuring sets box and padded size, packing sets the position, and
 * the later steps read both. A single painter does the measuring, the alias lookups and the
 * painting.
 */
#include <optext/utf8.h>
#include <sdf/field.h>
#include <sdf/output.h>
#include <txops/atlas.h>
#include <txops/limits.h>

#include <algorithm>
#include <bit>
#include <map>
#include <set>

#include "draw.h"
#include "sized.h"

namespace txops {
namespace {

// One glyph on its way into the atlas. Sizes are 64 bits wide until the atlas is known to fit.
struct Entry {
  char32_t character;
  GlyphBitmap glyph;  // Measured, not painted.
  // Both ends are inclusive and y counts downwards, so row -1 is the one just above the baseline.
  Bounds texels;      // The ink's box on the texel grid that starts at the pen and the baseline.
  // The size includes the padding on both sides. A width of 0 marks a glyph without ink, which the
  // later steps skip; the position holds only after packing.
  uint64_t x = 0, y = 0, w = 0, h = 0;
};

// Has to run first: the shrink is a divisor later on, and a size out of range is refused here
// rather than clamped. A width of 0 passes because it asks for an automatic one.
optext::Result<void> check(const sdf::SdfSettings& field_settings, const AtlasSettings& settings) {
  if (field_settings.output == sdf::Output::Plane) {
    return optext::fail("an atlas is a grey image: output grey8 or grey16, not plane");
  }
  if (settings.size < 1 || settings.size > max_size) {
    return optext::fail("the size is 1 to {}, not {}", max_size, settings.size);
  }
  if (settings.shrink < 1 || settings.shrink > max_shrink) {
    return optext::fail("shrink is 1 to {}, not {}", max_shrink, settings.shrink);
  }
  if (settings.width > max_atlas_width) {
    return optext::fail("the atlas is at most {} texels wide", max_atlas_width);
  }
  return {};
}

uint32_t columns(const Bounds& box) { return static_cast<uint32_t>(box.max_x - box.min_x + 1); }
uint32_t rows(const Bounds& box) { return static_cast<uint32_t>(box.max_y - box.min_y + 1); }

// With left -1, top 7, 6 by 9 pixels, shrink 4 and padding 2, the ink covers columns -1 to 4 and
// rows -7 to 1. That is texels -1 to 1 across and -2 to 0 down, so the entry is 3 + 4 = 7 texels
// each way.
Entry make_entry(char32_t character, const GlyphBitmap& glyph, int32_t shrink, uint64_t padding) {
  Entry entry{character, glyph};
  if (glyph.width == 0) return entry;
  const int32_t right = glyph.left + static_cast<int32_t>(glyph.width) - 1;
  const int32_t bottom = static_cast<int32_t>(glyph.height) - glyph.top - 1;
  // Division must round down, not towards zero: column -1 at shrink 4 belongs to texel -1, and
  // texel 0 would cut the ink off.
  entry.texels = {floor_div(glyph.left, shrink), floor_div(-glyph.top, shrink),
                  floor_div(right, shrink), floor_div(bottom, shrink)};
  entry.w = columns(entry.texels) + 2 * padding;
  entry.h = rows(entry.texels) + 2 * padding;
  return entry;
}

// Gathers every character without a glyph, so that one failure names them all. A character listed
// twice gets two entries.
optext::Result<std::vector<Entry>> measure_entries(GlyphPainter& painter,
                                                   const std::u32string& characters,
                                                   uint32_t shrink, uint32_t padding) {
  std::vector<Entry> entries;
  std::u32string missing;
  for (const char32_t character : characters) {
    OPTEXT_TRY(const std::optional<GlyphBitmap> glyph, painter.measure(character));
    if (glyph) {
      entries.push_back(make_entry(character, *glyph, static_cast<int32_t>(shrink), padding));
    } else {
      missing.push_back(character);
    }
  }
  if (missing.empty()) return entries;
  return optext::fail("the font has no glyph for {}", optext::encode_utf8(missing));
}

// Places the entries in rows and gives the height that they take.
uint64_t pack_rows(const std::vector<Entry*>& order, uint64_t width, uint64_t gap) {
  uint64_t x = 0, y = 0, row_height = 0;
  for (Entry* entry : order) {
    if (entry->w == 0) continue;
    // An entry at the start of a row is placed without a width test, so the caller must pass a
    // width no smaller than the widest entry. At width 16 and gap 1, entries 7 wide go to x 0 and
    // 8, and a third starts a new row.
    if (x != 0 && x + entry->w > width) {
      y += row_height + gap;
      x = row_height = 0;
    }
    entry->x = x;
    entry->y = y;
    x += entry->w + gap;
    row_height = std::max(row_height, entry->h);
  }
  return y + row_height;
}

// Packs the tallest entries first, and gives the atlas its size.
optext::Result<void> pack(std::vector<Entry>& entries, const AtlasSettings& settings,
                          SdfAtlas& atlas) {
  // Sorting pointers leaves the entries themselves in character order, which the glyph list keeps.
  std::vector<Entry*> order;
  uint64_t widest = 0;
  for (Entry& entry : entries) {
    order.push_back(&entry);
    widest = std::max(widest, entry.w);
  }
  // A stable sort keeps equal heights in character order, so the layout is repeatable.
  std::ranges::stable_sort(order, std::greater{}, &Entry::h);

  const bool automatic = settings.width == 0;
  if (!automatic && widest > settings.width) {
    return optext::fail("a glyph is {} texels wide, wider than the atlas's {}", widest,
                        settings.width);
  }
  uint64_t width = settings.width;
  if (automatic) width = entries.empty() ? 1 : std::bit_ceil(widest + settings.gap);
  uint64_t height = pack_rows(order, width, settings.gap);
  // Doubles the width until the image is no taller than wide or the width limit is reached. Each
  // pass overwrites the positions of the one before.
  while (automatic && width < max_atlas_width && height > width) {
    width *= 2;
    height = pack_rows(order, width, settings.gap);
  }

  // A font with no ink at all still gets one row, so the image is never empty.
  height = std::max<uint64_t>(height, 1);
  // Dividing the limit avoids a product that could overflow. Passing this test also makes the
  // narrowing to 32 bits below harmless.
  if (height > max_atlas_texels / width) {
    return optext::fail("the atlas would hold more than {} texels", max_atlas_texels);
  }
  atlas.width = static_cast<uint32_t>(width);
  atlas.height = static_cast<uint32_t>(height);
  return {};
}

// The fields are measured on the pixels of the size drawn at, before the shrink, once for each
// drawn glyph: an alias's field is its glyph's field again.
optext::Result<void> check_samples(GlyphPainter& painter, const std::vector<Entry>& entries,
                                   uint64_t shrink) {
  std::set<char32_t> measured;
  uint64_t samples = 0;
  for (const Entry& entry : entries) {
    // The dereference holds because every entry was measured from a glyph that the font has.
    if (entry.w == 0 || !measured.insert(*painter.resolve(entry.character)).second) continue;
    // A box of 3 by 3 texels at shrink 4 counts 9 × 16 = 144 pixels.
    samples += uint64_t{columns(entry.texels)} * rows(entry.texels) * shrink * shrink;
    if (samples > max_atlas_texels) {
      return optext::fail("the atlas's fields would be measured on more than {} pixels",
                          max_atlas_texels);
    }
  }
  return {};
}

// The distance field of an entry that has ink.
sdf::SdfField make_field(GlyphPainter& painter, const Entry& entry, const SdfAtlas& atlas) {
  // Painting into a larger box than the ink's puts the glyph on the texel grid.
  const auto shrink = static_cast<int32_t>(atlas.texel);
  // The box from the example above, texels -1 to 1 and -2 to 0 at shrink 4, becomes 12 by 12
  // pixels with left -4 and top 8.
  GlyphBitmap source{.width = columns(entry.texels) * atlas.texel,
                     .height = rows(entry.texels) * atlas.texel,
                     .left = entry.texels.min_x * shrink,
                     .top = -entry.texels.min_y * shrink};
  painter.paint(entry.character, source);
  // Stretches ink from 1 to 255, the full value of a grey byte, before it is read as coverage.
  for (uint8_t& pixel : source.bitmap) pixel = pixel != 0 ? 255 : 0;
  return sdf::generate(sdf::coverage_grey(source.bitmap, atlas.settings.invert), source.width,
                       source.height, columns(entry.texels), rows(entry.texels),
                       atlas.settings.padding, atlas.settings);
}

// Repeated warnings are kept once. The field's rows are as wide as the padded entry, so they copy
// straight into its rectangle.
void add_field(const sdf::SdfField& field, const Entry& entry, SdfAtlas& atlas) {
  for (const std::string& warning : field.warnings) {
    if (std::ranges::count(atlas.warnings, warning) == 0) atlas.warnings.push_back(warning);
  }
  const sdf::SdfGrey grey = sdf::grey(field, atlas.settings);
  for (uint64_t row = 0; row < entry.h; ++row) {
    std::copy_n(&grey.values[row * entry.w], entry.w,
                &atlas.texels[(entry.y + row) * atlas.width + entry.x]);
  }
}

// Gives an entry the field already made for another of the same glyph.
void copy_field(const Entry& from, const Entry& entry, SdfAtlas& atlas) {
  // The source must already be filled. Both rectangles have the same size because they come from
  // the same drawn glyph.
  for (uint64_t row = 0; row < entry.h; ++row) {
    std::copy_n(&atlas.texels[(from.y + row) * atlas.width + from.x], entry.w,
                &atlas.texels[(entry.y + row) * atlas.width + entry.x]);
  }
}

AtlasGlyph describe(const Entry& entry, const SdfAtlas& atlas) {
  AtlasGlyph glyph{.character = entry.character,
                   .x = static_cast<uint32_t>(entry.x),
                   .y = static_cast<uint32_t>(entry.y),
                   .w = static_cast<uint32_t>(entry.w),
                   .h = static_cast<uint32_t>(entry.h),
                   .advance = static_cast<int32_t>(entry.glyph.advance)};
  if (entry.w == 0) return glyph;
  const auto shrink = static_cast<int32_t>(atlas.texel);
  const auto padding = static_cast<int32_t>(atlas.settings.padding);
  // Moves the corner out by the padding and back to pixels: texels -1 and -2 with padding 2 and
  // shrink 4 give left -12 and top 16.
  glyph.left = (entry.texels.min_x - padding) * shrink;
  glyph.top = (padding - entry.texels.min_y) * shrink;
  return glyph;
}

}  // namespace

optext::Result<SdfAtlas> sdf_atlas(const Font& font, const sdf::SdfSettings& field_settings,
                                   const AtlasSettings& settings) {
  OPTEXT_CHECK(check(field_settings, settings));
  SdfAtlas atlas{.sixteen = field_settings.output == sdf::Output::Grey16,
                 .settings = field_settings,
                 .metrics = sized_metrics(font, settings.size),
                 .size = settings.size,
                 .texel = settings.shrink};

  std::u32string characters = settings.chars;
  if (characters.empty()) {
    // The map yields characters in ascending code order, aliases included.
    for (const auto& [character, glyph] : font.glyphs) characters.push_back(character);
  }

  // The boxes alone decide the layout, so every refusal comes before any field is made.
  GlyphPainter painter(font, settings.size);
  OPTEXT_TRY(std::vector<Entry> entries,
             measure_entries(painter, characters, settings.shrink, field_settings.padding));
  OPTEXT_CHECK(pack(entries, settings, atlas));
  OPTEXT_CHECK(check_samples(painter, entries, settings.shrink));
  OPTEXT_TRY(atlas.kerning,
             sized_kerning(font, {characters.begin(), characters.end()}, settings.size));

  // Texels outside every rectangle keep the 0 they get here.
  atlas.texels.resize(std::size_t{atlas.width} * atlas.height);
  std::map<char32_t, const Entry*> made;  // The first entry of each drawn glyph with ink.
  for (const Entry& entry : entries) {
    if (entry.w != 0) {
      const auto [first, is_new] = made.try_emplace(*painter.resolve(entry.character), &entry);
      if (is_new) {
        add_field(make_field(painter, entry, atlas), entry, atlas);
      } else {
        copy_field(*first->second, entry, atlas);
      }
    }
    atlas.glyphs.push_back(describe(entry, atlas));
  }
  return atlas;
}

}  // namespace txops
