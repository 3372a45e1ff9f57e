/*
 * Fills the text workspace's toolbar: menus that add to the font, the glyph view's size and grid,
 * then a size summary. The menus only return a pick, which is applied once they are all done,
 * while the size and grid choices are written straight into the view.
 */
#include "gui/text/toolbar.h"

#include <fmt/format.h>

#include "gui/text/add_menus.h"
#include "gui/widgets/widgets.h"
#include "host/byte_size.h"

namespace quorvane {
namespace {

void add_menus(App& app) {
  // This refers into the document's result, so the pick is held back and applied only after the
  // last menu has read the font.
  const std::optional<txops::Font>& font = app.text.document.result().font;
  TextPickSlot pick;
  if (const ui::Menu menu = ui::menu_button(
          "+ Stroke",
          {.tooltip = "Add a line, polyline, ellipse, arc or dot to the glyph shown"})) {
    pick = stroke_menu(font);
  }
  if (const ui::Menu menu = ui::menu_button(
          "+ Glyph", {.tooltip = "A new glyph, an alias, a glyph used in the one shown, a size "
                                 "drawn by hand"})) {
    pick = glyph_menu(font);
  }
  if (const ui::Menu menu = ui::menu_button(
          "+ Part", {.tooltip = "Parts: strokes drawn once (an accent) and placed into glyphs"})) {
    pick = part_menu(font);
  }
  if (const ui::Menu menu = ui::menu_button("+ Kern", {.tooltip = "Kerning pairs and comments"})) {
    pick = kern_menu();
  }
  if (pick) apply_text_pick(app.text, app.console_log, *pick);
}

void glyph_size_choice(TextView& view) {
  ui::label("Glyph at");
  ui::tooltip(
      "The size the glyph view shows: the strokes drawn again at that size with the font's "
      "pen");
  for (std::uint32_t size = 1; size <= 4; ++size) {
    // Clicking the size already chosen just sets it again, so it cannot be switched off.
    if (ui::selectable(fmt::format("{}×", size), view.size == size)) view.size = size;
  }
}

void text_size_summary(const TextSizeReport& report) {
  const std::uint64_t ops = report.ops.figure();
  const std::uint64_t atlas = report.atlas_png_bytes;
  const ui::RightAligned right;
  const bool left_out = !report.atlas_left_out.empty();
  ui::label(fmt::format("ops {} zipped · PNG atlas {}", byte_size_text(ops),
                        left_out ? "left out" : byte_size_text(atlas)),
            ui::style::weak);
  // An atlas that was left out gives nothing to compare with, so the percentage is dropped.
  // Otherwise 300 bytes of ops against an atlas of 1200 read as 25% in the good colour; equal
  // sizes already get the warning colour.
  if (!left_out) {
    ui::label(fmt::format("{:.0f}% of atlas", percent_of(ops, atlas)),
              ui::style::strong.in(ops < atlas ? ui::theme::good : ui::theme::warning));
  }
  ui::tooltip(size_report_text(report));
}

}  // namespace

void text_toolbar(App& app) {
  // The menus run first, so a pick made in this frame is applied before the summary below asks for
  // its figures.
  add_menus(app);
  ui::separator();
  glyph_size_choice(app.text.view);
  ui::checkbox("Grid", app.text.view.grid,
               "The pixel grid; the design cells' lines are stronger (G)");
  text_size_summary(app.sizes.text_unless_dragging(app.text.document));
}

}  // namespace quorvane
