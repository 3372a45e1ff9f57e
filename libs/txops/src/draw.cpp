#include "draw.h"

#include <pxops/raster.h>
#include <txops/limits.h>
#include <txops/op.h>

#include <algorithm>

namespace txops {
namespace {

// A pixel on the middle row or column belongs to both quarters beside it, so arcs meet without a
// gap. The offsets are from the middle of the box, doubled to stay whole.
bool in_quarters(uint8_t quarters, int32_t twice_dx, int32_t twice_dy) {
  if (twice_dx < 0) quarters &= quarter::top_left | quarter::bottom_left;
  if (twice_dx > 0) quarters &= quarter::top_right | quarter::bottom_right;
  if (twice_dy < 0) quarters &= quarter::top_left | quarter::top_right;
  if (twice_dy > 0) quarters &= quarter::bottom_left | quarter::bottom_right;
  return quarters != 0;
}

// Calls plot(x, y) for each pixel on which the pen is put down, for some more than once.
template <class Plot>
void draw_stroke(const StrokePen& pen, const Stroke& stroke, const Plot& plot) {
  if (const auto* dot = std::get_if<Dot>(&stroke)) {
    plot(pen.column(dot->x), pen.row(dot->y));
  } else if (const auto* line = std::get_if<Line>(&stroke)) {
    pxops::raster::line(pen.column(line->x0), pen.row(line->y0), pen.column(line->x1),
                        pen.row(line->y1), plot);
  } else {
    const Arc& arc = std::get<Arc>(stroke);
    const int32_t left = pen.column(arc.box.x);
    const int32_t right = pen.column(arc.box.x + arc.box.w - 1);
    const int32_t top = pen.row(arc.box.y + arc.box.h - 1);
    const int32_t bottom = pen.row(arc.box.y);
    pxops::raster::ellipse(
        left, top, right - left + 1, bottom - top + 1, [&](int32_t x, int32_t y) {
          if (in_quarters(arc.quarters, 2 * x - left - right, 2 * y - top - bottom)) plot(x, y);
        });
  }
}

// Widens `ink` by the pixels of a stroke.
void measure_stroke(const StrokePen& pen, const Stroke& stroke, Bounds& ink) {
  Bounds path;
  if (const auto* line = std::get_if<Line>(&stroke)) {
    path.add(pen.column(line->x0), pen.row(line->y0));
    path.add(pen.column(line->x1), pen.row(line->y1));
  } else {
    // Only drawing tells how much of its box an arc fills.
    draw_stroke(pen, stroke, [&](int32_t x, int32_t y) { path.add(x, y); });
  }
  ink.add(path, pen.nib.box.min_x, pen.nib.box.min_y);
  ink.add(path, pen.nib.box.max_x, pen.nib.box.max_y);
}

}  // namespace

GlyphPainter::GlyphPainter(const Font& font, uint32_t size)
    : aliases_(font), size_(size), pen_width_(font.pen_width(size)) {}

const Nib& GlyphPainter::nib(int32_t width) {
  const auto [entry, is_new] = nibs_.try_emplace(width);
  Nib& made = entry->second;
  if (!is_new) return made;
  for (const auto& [x, y] : pxops::raster::pen(width)) {
    if (made.runs.empty() || made.runs.back().y != y) made.runs.push_back({y, x, 0});
    ++made.runs.back().length;
    made.box.add(x, y);
  }
  return made;
}

// Calls draw(pen, stroke) for every stroke of the glyph. False when it, or a glyph that it uses, is
// missing; the depth only stops a font that did not come from the compiler.
template <class Draw>
bool GlyphPainter::draw_glyph(char32_t character, int32_t origin_x, int32_t origin_y,
                              uint32_t depth, const Draw& draw) {
  const DrawnGlyph* const glyph = aliases_.drawn(character);
  if (!glyph || depth > max_use_depth) return false;

  if (const auto by_hand = glyph->at.find(size_); by_hand != glyph->at.end()) {
    for (const auto& [stroke, thickness] : by_hand->second.strokes) {
      draw(StrokePen{nib(thickness), 1, origin_x, origin_y - 1}, stroke);
    }
    return true;
  }

  const auto k = static_cast<int32_t>(size_);
  const int32_t nib_centre = (pen_width_ - 1) / 2;
  const int32_t shift_x = (k - pen_width_) / 2 + nib_centre;
  const int32_t shift_y = (k - pen_width_ + 1) / 2 + nib_centre;
  const StrokePen pen{nib(pen_width_), k, origin_x + shift_x, origin_y - k + shift_y};
  for (const GlyphItem& item : glyph->items) {
    const auto* use = std::get_if<Use>(&item);
    if (!use) {
      draw(pen, std::get<Stroke>(item));
    } else if (!draw_glyph(use->character, origin_x + k * use->dx, origin_y - k * use->dy,
                           depth + 1, draw)) {
      return false;
    }
  }
  return true;
}

optext::Result<std::optional<GlyphBitmap>> GlyphPainter::measure(char32_t character) {
  const std::optional<char32_t> target = aliases_.resolve(character);
  if (!target) return std::nullopt;
  const auto [known, is_new] = inks_.try_emplace(*target);
  if (is_new) {
    Bounds ink;
    const auto widen = [&](const StrokePen& pen, const Stroke& stroke) {
      measure_stroke(pen, stroke, ink);
    };
    if (draw_glyph(*target, 0, 0, 0, widen)) known->second = ink;
  }
  if (!known->second) return std::nullopt;
  const Bounds& ink = *known->second;

  const DrawnGlyph& drawn = *aliases_.drawn(*target);
  GlyphBitmap glyph{.advance = size_ * drawn.advance};
  if (const auto by_hand = drawn.at.find(size_); by_hand != drawn.at.end()) {
    glyph.advance = by_hand->second.advance.value_or(glyph.advance);
  }
  if (ink.empty()) return glyph;

  glyph.width = static_cast<uint32_t>(ink.max_x - ink.min_x + 1);
  glyph.height = static_cast<uint32_t>(ink.max_y - ink.min_y + 1);
  glyph.left = ink.min_x;
  glyph.top = -ink.min_y;
  if (uint64_t{glyph.width} * glyph.height > max_glyph_pixels) {
    return optext::fail("glyph {} is too large to draw at size {}", char_text(character), size_);
  }
  return glyph;
}

void GlyphPainter::paint(char32_t character, GlyphBitmap& glyph) {
  const std::ptrdiff_t width = glyph.width;
  glyph.bitmap.assign(std::size_t{glyph.width} * glyph.height, 0);
  uint8_t* const pixels = glyph.bitmap.data();
  draw_glyph(character, -glyph.left, glyph.top, 0, [&](const StrokePen& pen, const Stroke& stroke) {
    draw_stroke(pen, stroke, [&](int32_t x, int32_t y) {
      for (const Nib::Run& run : pen.nib.runs) {
        std::fill_n(pixels + ((y + run.y) * width + x + run.x), run.length, uint8_t{1});
      }
    });
  });
}

}  // namespace txops
