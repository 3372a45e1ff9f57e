// A compiled stroke font, and its glyphs drawn as 1-bit bitmaps at a whole size.
//
// Drawing is integer arithmetic only: a font gives the same pixels on every machine.
#pragma once

#include <optext/result.h>
#include <txops/metrics.h>
#include <txops/stroke.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace txops {

// Glyphs are drawn at the sizes 1 to `max_size`; any other size is clamped into that range.
inline constexpr uint32_t max_size = 32;

// Strokes that glyphs and later parts copy with `place`; `w` and `h` are the box a flip mirrors in.
struct Part {
  std::vector<Stroke> strokes;
  int32_t w = 1, h = 1;
  bool operator==(const Part&) const = default;
};

// Another glyph drawn as part of this one, moved by whole cells.
struct Use {
  char32_t character = 0;
  int32_t dx = 0, dy = 0;
  bool operator==(const Use&) const = default;
};

using GlyphItem = std::variant<Stroke, Use>;

// A stroke of an `at` block: its coordinates are pixels, and it has a pen of its own.
struct AtStroke {
  Stroke stroke;
  int32_t thickness = 1;
  bool operator==(const AtStroke&) const = default;
};

// A glyph drawn by hand for one size.
struct AtBlock {
  std::vector<AtStroke> strokes;
  std::optional<uint32_t> advance;  // In pixels; absent: the glyph's advance times the size.
  bool operator==(const AtBlock&) const = default;
};

struct DrawnGlyph {
  std::vector<GlyphItem> items;
  std::map<uint32_t, AtBlock> at;  // By size.
  uint32_t advance = 0;            // In pixels at size 1, the gap to the next glyph included.
  bool operator==(const DrawnGlyph&) const = default;
};

// A character that is drawn with another character's glyph.
struct Alias {
  char32_t target = 0;
  bool operator==(const Alias&) const = default;
};

using Glyph = std::variant<Alias, DrawnGlyph>;

// Pixels added to the advance between a left and a right character.
using Kerning = std::map<std::pair<char32_t, char32_t>, int32_t>;

// A glyph at one size, cropped to its ink. Its top-left pixel goes at (pen + left, baseline - top).
struct GlyphBitmap {
  std::vector<uint8_t> bitmap;     // 1 for ink, else 0; rows from the top.
  uint32_t width = 0, height = 0;  // Both 0 for a glyph without ink.
  uint32_t advance = 0;
  int32_t left = 0, top = 0;
  bool operator==(const GlyphBitmap&) const = default;
};

// A whole font at one size; every measure is in pixels of that size.
struct SizedFont {
  Metrics metrics;
  std::map<char32_t, GlyphBitmap> glyphs;  // Aliases included.
  Kerning kerning;                         // Aliases included; no amount is 0.
  uint32_t size = 1;
  int32_t pen = 1;

  // The kerning of a pair, 0 when it has none.
  int32_t kern(char32_t left, char32_t right) const;
};

// What `compile` makes. In a compiled font every alias and use leads to a glyph, none leads back to
// itself, and uses keep within the limits of <txops/limits.h>.
struct Font {
  std::vector<int32_t> pen{1};  // The pen's width at size 1, 2 and so on.
  Metrics metrics;
  std::map<std::string, Part> parts;
  std::map<char32_t, Glyph> glyphs;
  Kerning kerning;  // At size 1, as written.

  // The character whose drawn glyph draws this one: itself, or the end of its chain of aliases.
  std::optional<char32_t> resolve(char32_t character) const;

  // The glyph that draws the character, aliases followed; null when there is none.
  const DrawnGlyph* drawn(char32_t character) const;

  // The character's advance at size 1.
  std::optional<uint32_t> advance(char32_t character) const;

  // The kerning at size 1. A pair without an entry kerns as the pair that its aliases point to.
  int32_t kern(char32_t left, char32_t right) const;

  // The pen's width at a size. Past the table's end it grows in proportion to the last entry.
  int32_t pen_width(uint32_t size) const;

  // One glyph at a size: nothing when the font has no glyph for the character, and a failure when
  // the bitmap would be too large.
  optext::Result<std::optional<GlyphBitmap>> render_glyph(char32_t character, uint32_t size) const;

  // Every glyph, the metrics and the kerning at a size. Fails when a glyph, or all of them
  // together, are too large to draw, or when aliases multiply the kerning pairs beyond the limit.
  optext::Result<SizedFont> at(uint32_t size) const;

  bool operator==(const Font&) const = default;
};

class GlyphPainter;

// Draws glyphs of one font at one size, one after another. Each alias is followed once however
// many glyphs lead into it or use what it draws, so drawing every glyph costs what their strokes
// cost. The font must outlive the renderer and stay unchanged.
class GlyphRenderer {
 public:
  GlyphRenderer(const Font& font, uint32_t size);
  GlyphRenderer(GlyphRenderer&&) noexcept;
  GlyphRenderer& operator=(GlyphRenderer&&) noexcept;
  ~GlyphRenderer();

  // As `Font::render_glyph`.
  optext::Result<std::optional<GlyphBitmap>> render(char32_t character);

  // As `Font::resolve`: characters that it gives alike have the same bitmap.
  std::optional<char32_t> resolve(char32_t character);

  // As `Font::kern`, at size 1.
  int32_t kern(char32_t left, char32_t right);

 private:
  const Font* font_;
  std::unique_ptr<GlyphPainter> painter_;
};

}  // namespace txops
