/*
 * Renders a glyph or part to a bitmap and turns it into inked cells, then finds which lines ink
 * them. glyph_picture does the drawing; glyph_view_picture adds the strokes by compiling the lines
 * again with one stroke turned on at a time. grid_box and glyph_text_rows lay a finished picture
 * out, both from the same line box. Line indexes refer to the prefix of the document that was
 * drawn.
 */
#include "workspaces/text/glyph_picture.h"

#include <optext/words.h>

#include <algorithm>
#include <utility>

#include "workspaces/picture_limit.h"

namespace quorvane {
namespace {

namespace op = txops::op;
using Rendered = Result<std::optional<txops::GlyphBitmap>>;

const op::Part* find_part(const txops::Document& lines, const std::string& name) {
  for (const txops::DocLine& line : lines.lines) {
    const auto* part = line.op_as<op::Part>();
    if (part && part->name == name) return part;
  }
  return nullptr;
}

// A part is drawn as a glyph that holds just its strokes and is as wide as its box.
Rendered render_part(const txops::Font& font, const op::Part& part, std::uint32_t size) {
  // The holder font has this one glyph, so the character cannot clash with another.
  constexpr char32_t stand_in = 0x10FFFD;
  txops::DrawnGlyph glyph{.items = {}, .at = {}, .advance = static_cast<std::uint32_t>(part.w)};
  // The width comes from the op line and the strokes from the compiled font. A part that the font
  // lacks is drawn as an empty glyph of that width.
  if (const auto found = font.parts.find(part.name); found != font.parts.end()) {
    glyph.items.assign(found->second.strokes.begin(), found->second.strokes.end());
  }
  txops::Font holder;
  // Without the font's pen the strokes would be drawn with a default one.
  holder.pen = font.pen;
  holder.glyphs.emplace(stand_in, std::move(glyph));
  return holder.render_glyph(stand_in, size);
}

Rendered render_glyph_ref(const txops::Document& lines, const txops::Font& font,
                          const GlyphRef& glyph, std::uint32_t size) {
  if (const auto* character = std::get_if<char32_t>(&glyph)) {
    return font.render_glyph(*character, size);
  }
  const op::Part* part = find_part(lines, std::get<std::string>(glyph));
  if (!part) return std::nullopt;
  return render_part(font, *part, size);
}

// The op lines directly inside a block that are turned on.
std::vector<std::size_t> children(const txops::Document& lines, std::size_t block) {
  std::vector<std::size_t> found;
  optext::Depth depth;
  // Starting after the block's own line makes its direct children depth 0. A block with no end
  // gives 0 here, and so no children.
  for (std::size_t i = block + 1, end = lines.block_end(block).value_or(0); i < end; ++i) {
    const txops::DocLine& line = lines.lines[i];
    // The depth must step first: were it behind another test, a skipped line would upset the count
    // for those after it.
    if (depth.step(line.nesting()) == 0 && line.op() && !line.off) found.push_back(i);
  }
  return found;
}

bool is_stroke(const txops::DocLine& line) {
  return line.op_as<op::Line>() || line.op_as<op::Poly>() || line.op_as<op::Ellipse>() ||
         line.op_as<op::Arc>() || line.op_as<op::Dots>() || line.op_as<op::Place>() ||
         line.op_as<op::UseGlyph>();
}

// The line whose block draws the glyph at this size: its `at` line for the size, if it has one.
std::optional<std::size_t> drawing_block(const txops::Document& lines, const txops::Font& font,
                                         const GlyphRef& glyph, std::uint32_t size) {
  // An alias has no strokes of its own, so the character is resolved first and the block is that
  // of its target. A definition that is turned off draws nothing and gives none. Parts are not
  // searched for `at` lines.
  const auto* character = std::get_if<char32_t>(&glyph);
  const std::optional<std::size_t> definition =
      definition_line(lines, character ? font.resolve(*character).value_or(*character) : glyph);
  if (!definition || lines.lines[*definition].off) return std::nullopt;
  if (!character) return definition;
  for (const std::size_t child : children(lines, *definition)) {
    const auto* at = lines.lines[child].op_as<op::At>();
    if (at && std::cmp_equal(at->size, size)) return child;
  }
  return definition;
}

std::vector<StrokeCells> strokes_one_by_one(txops::Document lines, std::size_t block,
                                            const GlyphRef& glyph, std::uint32_t size,
                                            const txops::Resolver& resolver) {
  std::vector<std::size_t> listed = children(lines, block);
  std::erase_if(listed, [&](std::size_t i) { return !is_stroke(lines.lines[i]); });
  // All strokes go off before the list is cut to max_strokes. Cut first, the strokes past the
  // limit would stay on and show up in each of the pictures.
  for (const std::size_t index : listed) lines.lines[index].off = true;
  listed.resize(std::min(listed.size(), GlyphPicture::max_strokes));

  std::vector<StrokeCells> strokes;
  // The lines are this function's own copy, so switching them leaves the document alone. A stroke
  // that does not compile or render is left out, which is why each entry carries its line index.
  for (const std::size_t index : listed) {
    lines.lines[index].off = false;
    if (const std::optional<txops::Font> font = compile_upto(lines, all_lines, resolver).font) {
      const Rendered alone = render_glyph_ref(lines, *font, glyph, size);
      if (alone && *alone) strokes.push_back({index, bitmap_cells(**alone)});
    }
    lines.lines[index].off = true;
  }
  return strokes;
}

// The smallest box that holds the ink and the pen's origin.
CellBox ink_box(const GlyphPicture& picture) {
  // Starts as the empty box at 0, 0, which keeps the origin inside whatever the ink is. The + 1 is
  // there because right and bottom lie outside the box.
  CellBox box;
  for (const auto [x, y] : picture.cells) {
    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
           std::max(box.bottom, y + 1)};
  }
  return box;
}

CellBox line_box(const GlyphPicture& picture, const txops::Metrics& metrics) {
  const CellBox ink = ink_box(picture);
  return {ink.left, std::min(ink.top, -picture.size * metrics.baseline),
          std::max(ink.right, picture.advance),
          std::max(ink.bottom, picture.size * (metrics.line - metrics.baseline))};
}

}  // namespace

std::vector<GlyphCell> bitmap_cells(const txops::GlyphBitmap& bitmap) {
  std::vector<GlyphCell> cells;
  auto pixel = bitmap.bitmap.begin();
  for (std::int32_t row = 0; std::cmp_less(row, bitmap.height); ++row) {
    for (std::int32_t column = 0; std::cmp_less(column, bitmap.width); ++column) {
      // The iterator moves on for blank pixels too, as the bitmap has one value per pixel, row by
      // row. With a top of 7, row 0 becomes y -7 and row 6 becomes -1, on the baseline.
      if (*pixel++ != 0) cells.push_back({bitmap.left + column, row - bitmap.top});
    }
  }
  return cells;
}

Result<std::optional<GlyphPicture>> glyph_picture(const TextDocument& document, std::size_t upto,
                                                  const txops::Font& font, const GlyphRef& glyph,
                                                  std::uint32_t size) {
  const txops::Document lines = closed_prefix(document.lines(), upto);
  OPTEXT_TRY(const std::optional<txops::GlyphBitmap> bitmap,
             render_glyph_ref(lines, font, glyph, size));
  if (!bitmap) return std::nullopt;
  const std::optional<std::size_t> block = drawing_block(lines, font, glyph, size);
  return GlyphPicture{.cells = bitmap_cells(*bitmap),
                      .size = static_cast<std::int32_t>(size),
                      .advance = static_cast<std::int32_t>(bitmap->advance),
                      .hand_drawn = block && lines.lines[*block].op_as<op::At>()};
}

Result<std::optional<GlyphPicture>> glyph_view_picture(const TextDocument& document,
                                                       std::size_t upto, const txops::Font& font,
                                                       const GlyphRef& glyph, std::uint32_t size) {
  OPTEXT_TRY(std::optional<GlyphPicture> picture, glyph_picture(document, upto, font, glyph, size));
  txops::Document lines = closed_prefix(document.lines(), upto);
  const std::optional<std::size_t> block = drawing_block(lines, font, glyph, size);
  // A glyph that only the base font defines has a picture but no block here, and keeps an empty
  // stroke list.
  if (picture && block) {
    picture->strokes = strokes_one_by_one(std::move(lines), *block, glyph, size,
                                          document.environment().base_fonts.resolver());
  }
  return picture;
}

CellBox grid_box(const GlyphPicture& picture, const txops::Metrics& metrics) {
  const CellBox box = line_box(picture, metrics);
  const std::int32_t margin = picture.size + 1;
  // Keeps at least one column right of the pen, even for a blank glyph with no advance.
  return {box.left - margin, box.top - margin, std::max(box.right, 1) + margin,
          box.bottom + margin};
}

Result<std::string> glyph_text_rows(const GlyphPicture& picture, const txops::Metrics& metrics) {
  const CellBox box = line_box(picture, metrics);
  // The advance may equal the box's right edge, which lies outside it. For a box from 0 to 6 and
  // advance 6 there are 7 columns, and the bar lands at index 7, after the leading character.
  const auto columns = static_cast<std::size_t>(box.columns()) + 1;  // The advance has its own.
  const auto row_count = static_cast<std::size_t>(box.rows());
  // Checked before the rows are allocated.
  OPTEXT_CHECK(check_picture_size(columns, row_count));

  const auto column_of = [&](std::int32_t x) { return static_cast<std::size_t>(x - box.left) + 1; };
  const auto row_of = [&](std::int32_t y) { return static_cast<std::size_t>(y - box.top); };
  std::string blank = ' ' + std::string(columns, '.');
  blank[column_of(picture.advance)] = '|';
  std::vector<std::string> rows(row_count, blank);
  // Row -1 exists only when the box reaches above the baseline.
  if (box.top < 0) rows[row_of(-1)].front() = '+';
  // Written last, so ink covers the advance bar where they meet.
  for (const auto [x, y] : picture.cells) rows[row_of(y)][column_of(x)] = '#';
  return optext::join(rows, "\n");
}

}  // namespace quorvane
