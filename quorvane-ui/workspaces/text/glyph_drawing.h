// Drawing into a glyph with the pointer: design cells, the line that a drag traces, and what a
// click selects. The glyph view calls these; a test reaches them with no window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "workspaces/text/glyph_picture.h"
#include "workspaces/text/glyph_ref.h"
#include "workspaces/text/workspace.h"

namespace quorvane {

// A cell in the strokes' own units: x right from the pen, y up from the baseline.
struct DesignCell {
  std::int32_t x = 0, y = 0;

  bool operator==(const DesignCell&) const = default;
};

// The design cell that holds a picture's pixel cell, `unit` pixels a side.
DesignCell design_cell(GlyphCell pixel, std::int32_t unit);

// The cells of the line from one to the other, both ends included.
std::vector<DesignCell> traced_cells(DesignCell from, DesignCell to);

// A `dot` when the drag ends where it began, else a `line`.
std::string traced_stroke(DesignCell from, DesignCell to);

// The stroke under a pixel cell: the last that inks it.
const StrokeCells* stroke_at(const GlyphPicture& picture, GlyphCell pixel);

// The line that a click selects: the stroke's, else the `at` block's, else the definition's.
std::optional<std::size_t> clicked_line(const GlyphShown& shown, const StrokeCells* stroke);

// The size that the view draws: that of the `at` block that holds the selection, or the view's.
std::uint32_t size_shown(const GlyphShown& shown, std::uint32_t view_size);

// "size 2 · pen 2", or what a size drawn by hand says.
std::string size_line(const GlyphPicture& picture, const std::optional<txops::Font>& font);

// What the glyph view draws: the lines before the program pointer, or all of them.
struct ViewPictureKey {
  std::optional<std::size_t> definition;
  std::optional<AtLine> at;
  std::uint32_t size = 1;
  GlyphRef glyph;
  std::uint64_t version = 0;
  std::optional<std::size_t> pointer;

  bool operator==(const ViewPictureKey&) const = default;
};

ViewPictureKey view_picture_key(const TextDocument& document, const GlyphShown& shown,
                                std::uint32_t size);

// None when there is no font to draw with, or the glyph draws nothing it can show.
std::optional<GlyphPicture> view_picture(const TextDocument& document, const GlyphShown& shown,
                                         std::uint32_t size);

// The picture for a key, made again only when the key moves: a change of the lines, the pointer or
// the glyph shown, but not a selection within it.
class ViewPictureCache {
 public:
  const std::optional<GlyphPicture>& get(const TextDocument& document, const GlyphShown& shown,
                                         std::uint32_t size);

 private:
  std::optional<ViewPictureKey> key_;
  std::optional<GlyphPicture> picture_;
};

}  // namespace quorvane
