// The glyphs of a TrueType file: which there are, their outlines or components, and their extents.
#pragma once

#include <txops/ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "bounds.h"
#include "outline.h"

namespace txops::ttf {

// The file has no empty box: it writes zeros.
inline Bounds or_origin(const Bounds& box) { return box.empty() ? Bounds{0, 0, 0, 0} : box; }

struct TtfComponent {
  int32_t x = 0;
  uint32_t glyph = 0;
  int32_t y = 0;
  bool operator==(const TtfComponent&) const = default;
};

// What a glyph amounts to with its components drawn in.
struct Totals {
  int64_t points = 0, contours = 0;
  int64_t depth = 0;  // 0 for a simple glyph.
};

// Has contours or components, never both.
struct TtfGlyph {
  outline::Outline contours;
  std::vector<TtfComponent> components;
  int64_t advance = 0;
  // What a message calls it: its own character or, for a part, that of the first glyph to need it.
  std::optional<char32_t> character;
  Bounds bbox;  // Of its ink, in font units.
  Totals totals;

  bool empty() const { return contours.empty() && components.empty(); }
  Bounds box() const { return or_origin(bbox); }
};

using GlyphIds = std::map<char32_t, uint32_t>;

// Every count, coordinate and offset in it fits its field in the file.
struct GlyphSet {
  // By id: the missing-character box, the drawn characters in order, then the shared parts.
  std::vector<TtfGlyph> glyphs;
  GlyphIds glyph_ids;    // Of every character whose glyph is written, exported or only used.
  GlyphIds char_glyphs;  // Of the exported characters alone.
};

// How the design is drawn and scaled.
struct Face {
  Metrics metrics;
  double pen = 1;  // In cells.
  bool square_pen = false;
  int32_t units_per_cell = 1;

  int64_t units(int64_t cells) const { return cells * units_per_cell; }
  int64_t em() const { return units(metrics.line); }
  int64_t ascent() const { return units(metrics.baseline); }
  int64_t descent() const { return em() - ascent(); }
  double pen_units() const { return pen * units_per_cell; }
};

optext::Result<GlyphSet> build_glyph_set(const Font& font, const Face& face,
                                         const std::optional<std::set<char32_t>>& chars);

}  // namespace txops::ttf
