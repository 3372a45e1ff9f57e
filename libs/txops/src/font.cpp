/*
 * Answers questions about a font's glyphs, advances, kerning and pen, and draws its glyphs at a
 * chosen size, one by one or all together as a SizedFont. Sizes are first clamped to 1 through
 * max_size. Drawing takes two steps, measure and then paint, so that a glyph can be refused before
 * its bitmap is painted. Aliases are followed through AliasResolver or the painter; a SizedFont
 * needs neither, because at() has already spread bitmaps and kerning over them.
 */
#include <txops/font.h>
#include <txops/limits.h>

#include <algorithm>
#include <map>
#include <set>

#include "aliases.h"
#include "draw.h"
#include "sized.h"

namespace txops {
namespace {

uint32_t clamped_size(uint32_t size) { return std::clamp<uint32_t>(size, 1, max_size); }

int32_t amount_of(const Kerning& kerning, char32_t left, char32_t right) {
  const auto entry = kerning.find({left, right});
  return entry == kerning.end() ? 0 : entry->second;
}

// The pair's own entry, or else that of the glyphs that their aliases lead to.
template <class Resolve>
int32_t kern_of(const Kerning& kerning, char32_t left, char32_t right, Resolve&& resolve) {
  // An own entry wins even when its amount is 0, which lets an alias opt out of its target's
  // kerning. With A V at -2 and Á an alias of A, the pair Á V has no entry and gets -2.
  if (const auto own = kerning.find({left, right}); own != kerning.end()) return own->second;
  const std::optional<char32_t> left_target = resolve(left);
  const std::optional<char32_t> right_target = resolve(right);
  return left_target && right_target ? amount_of(kerning, *left_target, *right_target) : 0;
}

}  // namespace

// No alias is followed here: sized_kerning has already entered the pairs of aliases, and an absent
// pair kerns by 0.
int32_t SizedFont::kern(char32_t left, char32_t right) const {
  return amount_of(kerning, left, right);
}

std::optional<char32_t> Font::resolve(char32_t character) const {
  return AliasResolver(*this).resolve(character);
}

const DrawnGlyph* Font::drawn(char32_t character) const {
  return AliasResolver(*this).drawn(character);
}

std::optional<uint32_t> Font::advance(char32_t character) const {
  const DrawnGlyph* const glyph = drawn(character);
  return glyph ? std::optional(glyph->advance) : std::nullopt;
}

int32_t Font::kern(char32_t left, char32_t right) const {
  AliasResolver aliases(*this);
  return kern_of(kerning, left, right, [&](char32_t c) { return aliases.resolve(c); });
}

int32_t Font::pen_width(uint32_t size) const {
  const int64_t k = clamped_size(size);
  if (k <= std::ssize(pen)) return pen[static_cast<std::size_t>(k - 1)];
  const int64_t entries = pen.empty() ? 1 : std::ssize(pen);
  const int64_t last = pen.empty() ? 1 : pen.back();
  // Past the listed sizes the last width grows in proportion, rounded to the nearest whole number.
  // Pen 1 1 2 at size 5 gives (2*5*2 + 3) / 6 = 3; an empty pen gives the size itself.
  return static_cast<int32_t>(std::clamp<int64_t>((2 * k * last + entries) / (2 * entries), 1, k));
}

optext::Result<std::optional<GlyphBitmap>> Font::render_glyph(char32_t character,
                                                              uint32_t size) const {
  return GlyphRenderer(*this, size).render(character);
}

optext::Result<SizedFont> Font::at(uint32_t size) const {
  size = clamped_size(size);
  SizedFont sized{.metrics = sized_metrics(*this, size), .size = size, .pen = pen_width(size)};

  // Whatever can be refused is refused before the first bitmap is allocated.
  GlyphPainter painter(*this, size);
  std::set<char32_t> characters;
  uint64_t pixels = 0;
  for (const auto& entry : glyphs) {
    OPTEXT_TRY(std::optional<GlyphBitmap> glyph, painter.measure(entry.first));
    // Entered even when there is no glyph to draw, so that the character's own kerning entries
    // still reach the sized font.
    characters.insert(entry.first);
    if (!glyph) continue;
    pixels += uint64_t{glyph->width} * glyph->height;
    if (pixels > max_font_pixels) {
      return optext::fail("the font is too large to draw at size {}", size);
    }
    sized.glyphs.emplace(entry.first, std::move(*glyph));
  }
  OPTEXT_TRY(sized.kerning, sized_kerning(*this, characters, size));

  // An alias is its drawn glyph's bitmap again, so each drawn glyph is painted once.
  std::map<char32_t, const GlyphBitmap*> painted;
  // The pointers in `painted` hold because nothing is added to sized.glyphs any more. The first
  // character met of a group is the one painted, be it an alias or the drawn glyph itself.
  for (auto& [character, glyph] : sized.glyphs) {
    const auto [first, is_new] = painted.try_emplace(*painter.resolve(character), &glyph);
    if (is_new) {
      painter.paint(character, glyph);
    } else {
      glyph.bitmap = first->second->bitmap;
    }
  }
  return sized;
}

// Keeps a pointer to the font, so the font must outlive the renderer.
GlyphRenderer::GlyphRenderer(const Font& font, uint32_t size)
    : font_(&font), painter_(std::make_unique<GlyphPainter>(font, clamped_size(size))) {}
// The painter moves along, so a moved-from renderer can't draw or resolve until another is
// assigned to it.
GlyphRenderer::GlyphRenderer(GlyphRenderer&&) noexcept = default;
GlyphRenderer& GlyphRenderer::operator=(GlyphRenderer&&) noexcept = default;
GlyphRenderer::~GlyphRenderer() = default;

optext::Result<std::optional<GlyphBitmap>> GlyphRenderer::render(char32_t character) {
  OPTEXT_TRY(std::optional<GlyphBitmap> glyph, painter_->measure(character));
  if (glyph) painter_->paint(character, *glyph);
  return glyph;
}

std::optional<char32_t> GlyphRenderer::resolve(char32_t character) {
  return painter_->resolve(character);
}

int32_t GlyphRenderer::kern(char32_t left, char32_t right) {
  return kern_of(font_->kerning, left, right, [&](char32_t c) { return painter_->resolve(c); });
}

}  // namespace txops
