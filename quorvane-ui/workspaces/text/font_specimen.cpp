/*
 * Sets one text at several sizes, one line under another, and paints it into a single image. A
 * LineSetter for each size first collects letters with their positions, and the sheet is made only
 * when the lines are complete, because its width depends on them. Each line then paints its band
 * and its letters. The layout goes back with the pixels, so a caller can tell where each letter
 * stands.
 */
#include "workspaces/text/font_specimen.h"

#include <optext/utf8.h>

#include <algorithm>
#include <map>
#include <utility>

#include "workspaces/text/sheet.h"

namespace quorvane {
namespace {

constexpr optext::Colour baseline_colour{0x2C, 0x2A, 0x22, 0xFF};
constexpr optext::Colour empty_box_colour{0xD8, 0xA6, 0x57, 0xFF};

// One line, which renders each of its characters once.
class LineSetter {
 public:
  // The box stands in for characters that the font cannot draw. Its width is divided in font cells
  // before scaling, so it keeps its shape at each size: a cap of 7 gives 4 cells, and at size 2 a
  // box 8 wide and 14 high. The floor of 2 keeps it at least one cell wide.
  LineSetter(const txops::Font& font, std::int32_t size, std::int32_t top)
      : renderer_(font, static_cast<std::uint32_t>(size)),
        box_height_(size * std::max(font.metrics.cap, 2)),
        box_width_(size * (std::max(font.metrics.cap, 2) * 3 / 5)),
        line_{.size = size,
              .top = top,
              .baseline_row = top + size * font.metrics.baseline,
              .height = size * std::max(font.metrics.line, 1)} {}

  SpecimenLine& line() { return line_; }

  Result<void> append(char32_t character) {
    // An empty entry is kept too, so a character without a glyph is not rendered again.
    const auto [entry, is_new] = glyphs_.try_emplace(character);
    std::optional<txops::GlyphBitmap>& glyph = entry->second;
    if (is_new) {
      OPTEXT_TRY(glyph, renderer_.render(character));
    }
    std::int64_t x = line_.end();
    // Kerning needs a glyph on both sides; next to an empty box there is none.
    if (glyph && !line_.letters.empty() && line_.letters.back().drawn) {
      x += renderer_.kern(line_.letters.back().character, character) * line_.size;
    }
    // An empty box is followed by a gap of one font cell, which is `size` pixels.
    const std::int32_t width =
        glyph ? static_cast<std::int32_t>(glyph->advance) : box_width_ + line_.size;
    line_.letters.push_back({character, x, width, glyph.has_value()});
    return {};
  }

  void paint_band(Sheet& sheet) const {
    sheet.fill_rows(line_.top, line_.height, sheet_colour::line_band);
    // A baseline at or below the line's bottom edge is not drawn, or it would land outside the
    // band.
    if (line_.baseline_row < line_.top + line_.height) {
      sheet.fill_rows(line_.baseline_row, 1, baseline_colour);
    }
  }

  void paint_letters(Sheet& sheet) const {
    for (const SpecimenLetter& letter : line_.letters) {
      // The lookup cannot fail, because append stores an entry before it adds the letter.
      if (const std::optional<txops::GlyphBitmap>& glyph = glyphs_.at(letter.character)) {
        sheet.stamp(*glyph, letter.x + glyph->left, line_.baseline_row - glyph->top,
                    sheet_colour::ink);
      } else {
        paint_empty_box(sheet, letter.x);
      }
    }
  }

 private:
  void paint_empty_box(Sheet& sheet, std::int64_t x) const {
    const std::int32_t top = line_.baseline_row - box_height_;
    sheet.fill(x, top, box_width_, 1, empty_box_colour);
    // The box stands on the baseline, so its lowest row is the one just above baseline_row.
    sheet.fill(x, line_.baseline_row - 1, box_width_, 1, empty_box_colour);
    sheet.fill(x, top, 1, box_height_, empty_box_colour);
    sheet.fill(x + box_width_ - 1, top, 1, box_height_, empty_box_colour);
  }

  txops::GlyphRenderer renderer_;
  std::int32_t box_height_;
  std::int32_t box_width_;
  SpecimenLine line_;
  std::map<char32_t, std::optional<txops::GlyphBitmap>> glyphs_;
};

std::int64_t image_width(std::span<LineSetter> setters) {
  // Starts at 1, so the image has a width even with no sizes given.
  std::int64_t width = 1;
  for (LineSetter& setter : setters) width = std::max(width, setter.line().end() + specimen_margin);
  return width;
}

Result<void> set_text(std::span<LineSetter> setters, std::string_view text,
                      std::optional<std::int64_t> max_width) {
  for (const char32_t character : optext::decode_utf8(text)) {
    // Line breaks are dropped, which joins the text into one line.
    if (character == U'\r' || character == U'\n') continue;
    for (LineSetter& setter : setters) OPTEXT_CHECK(setter.append(character));
    // Measured after appending, because kerning and the widest size decide the width. The
    // character is then taken back from every line, so all sizes show the same text; even the
    // first one can go.
    if (max_width && image_width(setters) > *max_width) {
      for (LineSetter& setter : setters) setter.line().letters.pop_back();
      break;
    }
  }
  return {};
}

}  // namespace

Result<Specimen> specimen_layout(const txops::Font& font, std::string_view text,
                                 std::span<const std::uint32_t> sizes,
                                 std::optional<std::int64_t> max_width) {
  std::vector<LineSetter> setters;
  std::int32_t height = specimen_margin;
  for (const std::uint32_t size : sizes) {
    // The reference is used only within this turn, since the next emplace_back may move the
    // setters.
    LineSetter& setter = setters.emplace_back(font, static_cast<std::int32_t>(size), height);
    height += setter.line().height + specimen_margin;
  }
  // Must come before the sheet is made, whose width is measured from the letters.
  OPTEXT_CHECK(set_text(setters, text, max_width));

  OPTEXT_TRY(Sheet sheet, Sheet::make(image_width(setters), height, sheet_colour::background));
  std::vector<SpecimenLine> lines;
  for (LineSetter& setter : setters) {
    setter.paint_band(sheet);
    setter.paint_letters(sheet);
    // Moved out last, because both paint steps read the line.
    lines.push_back(std::move(setter.line()));
  }
  return Specimen{std::move(sheet).take(), std::move(lines)};
}

}  // namespace quorvane
