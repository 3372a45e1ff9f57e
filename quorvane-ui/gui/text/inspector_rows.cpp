/*
 * Lays out the inspector's rows for one glyph and the row for the TrueType pen. Each function
 * opens a row, draws its widgets and acts on a click or drag in the same frame, writing to what
 * the caller passed in: the document, the workspace, a view size or an optional pen.
 */
#include "gui/text/inspector_rows.h"

#include <fmt/format.h>

#include <algorithm>

#include "gui/widgets/widgets.h"
#include "workspaces/text/characters.h"
#include "workspaces/text/glyph_picture.h"
#include "workspaces/text/glyph_shown.h"

namespace quorvane {

void glyph_title_row(TextWorkspace& text, char32_t character, std::optional<char32_t> alias_end) {
  const ui::Row row;
  ui::label(txops::char_text(character), ui::style::strong.sized(22));
  ui::label(code_point_text(character), ui::style::weak_monospace);
  if (alias_end && *alias_end != character &&
      ui::link(fmt::format("alias of {}", txops::char_text(*alias_end)))) {
    show_character(text, *alias_end);
  }
}

void advance_row(TextDocument& document, std::size_t line, const txops::op::Glyph& glyph) {
  const ui::Row row;
  ui::label("Advance");
  ui::tooltip("How far it moves the pen, in pixels at size 1, the gap included");
  std::int32_t advance = glyph.advance;
  if (ui::drag_value("advance", advance, {.speed = 0.08, .min = 0, .max = 256, .suffix = " px"})) {
    // The op is replaced whole, so the character and has_block are carried over and only the
    // advance differs.
    document.set_line_op(line, txops::op::Glyph{glyph.character, advance, glyph.has_block},
                         inspector_gesture(line));
  }
}

void size_previews_row(const txops::Font& font, char32_t character, std::uint32_t& view_size) {
  constexpr ui::Colour band{22, 24, 29, 255};
  constexpr ui::Colour baseline{68, 64, 48, 255};
  constexpr ui::Colour ink{225, 225, 225, 255};
  const float line = static_cast<float>(font.metrics.line);
  const float base = static_cast<float>(font.metrics.baseline);
  const ui::Row row(ui::Wrap::yes);
  for (std::uint32_t k = 1; k <= 4; ++k) {
    const Result<std::optional<txops::GlyphBitmap>> bitmap = font.render_glyph(character, k);
    // A size that fails to render or has no bitmap is skipped, so the row may hold fewer than four
    // boxes.
    if (!bitmap || !*bitmap) continue;
    const float advance = static_cast<float>(std::max((*bitmap)->advance, 1u));
    const ui::Area box =
        ui::area(fmt::format("size {}", k), {2 * (advance + 2), std::max(8 * line, 2.0f)});
    const ui::Clip clip(box.rect);
    const float baseline_y = box.rect.top + 8 * base;
    ui::paint::fill({box.rect.left, baseline_y - 2 * k * base, box.rect.right,
                     baseline_y + 2 * k * (line - base)},
                    band);
    ui::paint::line({box.rect.left, baseline_y}, {box.rect.right, baseline_y}, baseline);
    for (const auto [x, y] : bitmap_cells(**bitmap)) {
      ui::paint::fill(ui::Rect::at({box.rect.left + 2.0f * (x + 1), baseline_y + 2.0f * y}, {2, 2}),
                      ink);
    }
    if (box.hovered) ui::tooltip_at_pointer(fmt::format("Size {}: show it in the glyph view", k));
    if (box.clicked()) view_size = k;
  }
}

void character_links(TextWorkspace& text, std::string_view label,
                     std::span<const char32_t> characters) {
  const ui::Row row(ui::Wrap::yes);
  ui::label(label, ui::style::weak);
  std::optional<char32_t> clicked;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const ui::Id id(i);
    if (ui::link(txops::char_text(characters[i]))) clicked = characters[i];
  }
  // The click waits until every link is drawn, so the span is read to its end before the workspace
  // is touched.
  if (clicked) show_character(text, *clicked);
}

void ttf_pen_row(std::optional<double>& pen, double default_pen) {
  const ui::Row row;
  ui::label("TTF pen");
  ui::tooltip(
      "The pen's width in cells when the font is exported as a TrueType .ttf (File → Export "
      ".ttf…): the face's weight. Default: the pen table's limit, its last entry over its size");
  // An unset pen shows the default without storing it; only a drag stores a number, and resetting
  // makes the row follow default_pen again.
  double value = pen.value_or(default_pen);
  if (ui::drag_value("ttf pen", value,
                     {.speed = 0.01, .min = 0.05, .max = 3.0, .decimals = 2, .suffix = " cells"})) {
    pen = value;
  }
  if (pen &&
      ui::button("default", {.tooltip = fmt::format("The pen table's limit: {} cells", default_pen),
                             .small = true})) {
    pen.reset();
  }
}

}  // namespace quorvane
