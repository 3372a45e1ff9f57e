/*
 * Maps pointer positions on a drawn glyph to design cells and stroke text, settles which line and
 * size a click or selection stands for, and builds the view's picture. A drag runs from pixel
 * cells through design_cell to traced_cells and traced_stroke; a click runs from stroke_at to
 * clicked_line. Pictures come through ViewPictureCache, which compares a key before drawing again.
 */
#include "workspaces/text/glyph_drawing.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ranges>

namespace quorvane {
namespace {

// Rounds toward minus infinity, left of the pen and below the baseline too.
std::int32_t floor_div(std::int32_t value, std::int32_t divisor) {
  // Division in C++ truncates toward zero, so a negative result with a remainder needs one less:
  // -1 / 2 gives 0, but the cell left of the pen is -1.
  const std::int32_t quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

DesignCell design_cell(GlyphCell pixel, std::int32_t unit) {
  // A unit below 1 would divide by zero or flip the axes.
  unit = std::max(unit, 1);
  // Pixel rows grow downward and row -1 stands on the baseline, so -y - 1 turns row -1 into 0 and
  // row 0 into -1. With unit 2, pixel (3, -3) falls in design cell (1, 1).
  return {floor_div(pixel.x, unit), floor_div(-pixel.y - 1, unit)};
}

std::vector<DesignCell> traced_cells(DesignCell from, DesignCell to) {
  const std::int32_t dx = std::abs(to.x - from.x);
  const std::int32_t dy = std::abs(to.y - from.y);
  const std::int32_t step_x = from.x < to.x ? 1 : -1;
  const std::int32_t step_y = from.y < to.y ? 1 : -1;
  // Bresenham's line in integers. From (0, 0) to (3, 1) the error starts at 2 and the cells are
  // (0, 0), (1, 0), (2, 1), (3, 1).
  std::int32_t error = dx - dy;
  std::vector<DesignCell> cells;
  for (DesignCell cell = from;;) {
    cells.push_back(cell);
    if (cell == to) break;
    // Taken once before both tests, so that the x step cannot sway the y test; when both pass, the
    // step is diagonal.
    const std::int32_t twice = 2 * error;
    if (twice >= -dy) {
      error -= dy;
      cell.x += step_x;
    }
    if (twice <= dx) {
      error += dx;
      cell.y += step_y;
    }
  }
  return cells;
}

std::string traced_stroke(DesignCell from, DesignCell to) {
  if (from == to) return fmt::format("dot {} {}", from.x, from.y);
  return fmt::format("line {} {} {} {}", from.x, from.y, to.x, to.y);
}

const StrokeCells* stroke_at(const GlyphPicture& picture, GlyphCell pixel) {
  // The result points into the picture's strokes, so it must not outlive them.
  for (const StrokeCells& stroke : std::views::reverse(picture.strokes)) {
    if (std::ranges::find(stroke.cells, pixel) != stroke.cells.end()) return &stroke;
  }
  return nullptr;
}

std::optional<std::size_t> clicked_line(const GlyphShown& shown, const StrokeCells* stroke) {
  if (stroke) return stroke->line;
  if (shown.at) return shown.at->line;
  return shown.definition;
}

std::uint32_t size_shown(const GlyphShown& shown, std::uint32_t view_size) {
  return shown.at ? shown.at->size : view_size;
}

std::string size_line(const GlyphPicture& picture, const std::optional<txops::Font>& font) {
  if (picture.hand_drawn)
    return fmt::format("size {0}, drawn by hand (at {0}): its own pixels", picture.size);
  const std::int32_t pen = font ? font->pen_width(static_cast<std::uint32_t>(picture.size)) : 1;
  return fmt::format("size {} · pen {}", picture.size, pen);
}

ViewPictureKey view_picture_key(const TextDocument& document, const GlyphShown& shown,
                                std::uint32_t size) {
  return {shown.definition, shown.at,           size,
          shown.glyph,      document.version(), document.program_pointer()};
}

std::optional<GlyphPicture> view_picture(const TextDocument& document, const GlyphShown& shown,
                                         std::uint32_t size) {
  const std::optional<txops::Font>& font = document.shown_result().font;
  if (!font) return std::nullopt;
  const std::size_t upto = document.program_pointer().value_or(all_lines);
  Result<std::optional<GlyphPicture>> picture =
      glyph_view_picture(document, upto, *font, shown.glyph, size);
  // A failure to draw and a glyph with nothing to draw look the same to the caller.
  if (!picture) return std::nullopt;
  return std::move(*picture);
}

const std::optional<GlyphPicture>& ViewPictureCache::get(const TextDocument& document,
                                                         const GlyphShown& shown,
                                                         std::uint32_t size) {
  ViewPictureKey key = view_picture_key(document, shown, size);
  // The key starts empty, so the first call draws. An empty picture is kept like any other, and
  // the returned reference shows the new picture after a call with another key.
  if (key_ != key) {
    picture_ = view_picture(document, shown, size);
    key_ = std::move(key);
  }
  return picture_;
}

}  // namespace quorvane
