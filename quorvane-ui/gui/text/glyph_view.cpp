/*
 * Draws one glyph or part enlarged on a pixel grid and turns the pointer's clicks and drags over
 * it into selections and new strokes. On each frame GlyphView::draw fetches the picture from its
 * cache, and lay_out fixes where the pen's origin lies and how large a cell is. The painters and
 * the hit tests all go through that one Grid, so what is pointed at matches what is drawn. Two
 * units meet here: pixels of the picture, with y growing downwards, and design cells, unit pixels
 * wide, with y growing upwards. Between frames only the picture cache and a drag under way are
 * kept.
 */
#include "gui/text/glyph_view.h"

#include <fmt/format.h>
#include <optext/words.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "gui/text/add_menus.h"
#include "gui/widgets/widgets.h"
#include "workspaces/text/characters.h"
#include "workspaces/text/glyph_shown.h"
#include "workspaces/text/metric_labels.h"

namespace quorvane {
namespace {

namespace colour {
constexpr ui::Colour grid = ui::rgb(0x0e0e0e);
constexpr ui::Colour band = ui::rgb(0x16181d);
constexpr ui::Colour ink = ui::rgb(0xdedede);
constexpr ui::Colour selected = ui::rgb(0x8ab4ff);
constexpr ui::Colour hovered = ui::rgb(0xc4d6f8);
constexpr ui::Colour design_line{120, 130, 160, 70};
constexpr ui::Colour pixel_line{0, 0, 0, 90};
constexpr ui::Colour pen = ui::rgb(0x6e6e6e);
constexpr ui::Colour advance = ui::rgb(0x4cd964);
constexpr ui::Colour preview = ui::rgb(0x8ab4ff, 115);
constexpr ui::Colour quiet = ui::rgb(0x969696);
}  // namespace colour

constexpr ui::TextStyle centred_text = ui::style::body.sized(14).in(colour::quiet);

// Where the picture lies on the screen.
struct Grid {
  ui::Rect rect;
  ui::Vec2 origin;  // The pen's, on the baseline.
  float cell = 2;
  std::int32_t columns = 0, rows = 0;
  std::int32_t origin_column = 0, origin_row = 0;

  // Counts cells from the pen's origin, so columns left of the pen and rows above the baseline are
  // negative. floor matters there: with cells of 10, a point 3 left of the origin gives -0.3 and
  // so column -1, where a plain cast would give 0 and make column 0 twice as wide. Points outside
  // rect get a cell too; callers that care ask holds first.
  GlyphCell pixel_at(ui::Vec2 point) const {
    return {static_cast<std::int32_t>(std::floor((point.x - origin.x) / cell)),
            static_cast<std::int32_t>(std::floor((point.y - origin.y) / cell))};
  }
  // The inverse of pixel_at: the screen square whose top left corner is the pixel's.
  ui::Rect square(GlyphCell pixel) const {
    return ui::Rect::at({origin.x + pixel.x * cell, origin.y + pixel.y * cell}, {cell, cell});
  }
  bool holds(ui::Vec2 point) const {
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top &&
           point.y <= rect.bottom;
  }
};

Grid lay_out(const GlyphPicture& picture, const txops::Metrics& metrics, const ui::Rect& view) {
  const std::int32_t k = picture.size;
  std::int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  if (!picture.cells.empty()) {
    x0 = x1 = picture.cells.front().x;
    y0 = y1 = picture.cells.front().y;
    for (const auto [x, y] : picture.cells) {
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    // The pen's column 0 is kept in view even if the ink starts right of it. x1 and y1 move one on
    // to become ends that are not themselves included. Without cells all four stay 0.
    x0 = std::min(x0, 0), ++x1, ++y1;
  }
  const std::int32_t margin = std::max(k, 1) + 1;
  const std::int32_t left = x0;
  // At least 1, so there is a column to show even for an empty picture with no advance.
  const std::int32_t right = std::max({x1, picture.advance, 1});
  const std::int32_t top = std::min(-metrics.baseline * k, y0);
  const std::int32_t bottom = std::max(y1, (metrics.line - metrics.baseline) * k);

  Grid grid;
  grid.columns = right - left + 2 * margin;
  grid.rows = bottom - top + 2 * margin;
  // Of the 120 points held back across, the shift of 48 below puts about 108 on the left, where
  // the metric labels stand, and 12 on the right.
  const float fit = std::min((view.width() - 120) / static_cast<float>(grid.columns),
                             (view.height() - 70) / static_cast<float>(grid.rows));
  // A view too small for the grid, even one that makes fit negative, still gets cells of 2 points;
  // the grid then runs past the view, and draw's clip cuts it off.
  grid.cell = std::clamp(std::floor(fit), 2.0f, 72.0f);
  const ui::Vec2 size{grid.columns * grid.cell, grid.rows * grid.cell};
  const ui::Vec2 centre = view.centre();
  // Rounded to whole points, as is the cell size, so that the lines and squares of the grid fall
  // on whole points.
  const ui::Vec2 corner{std::round(centre.x + 48 - size.x / 2),
                        std::round(centre.y - size.y / 2 + 8)};
  grid.rect = ui::Rect::at(corner, size);
  grid.origin_column = margin - left;
  grid.origin_row = margin - top;
  grid.origin = {corner.x + grid.origin_column * grid.cell, corner.y + grid.origin_row * grid.cell};
  return grid;
}

// True for the lines that bound design cells, counted from the origin and not from the grid's
// edge. With the origin at 3 and a unit of 2 those are 1, 3, 5 and so on; index 1 works because -2
// % 2 is also 0. unit must not be 0.
bool marks_design_cell(std::int32_t index, std::int32_t origin, std::int32_t unit) {
  return (index - origin) % unit == 0;
}

void paint_grid_lines(const Grid& grid, std::int32_t unit) {
  const ui::Rect& r = grid.rect;
  // Runs up to and including columns, since n columns have n + 1 edges.
  for (std::int32_t i = 0; i <= grid.columns; ++i) {
    const float x = r.left + i * grid.cell;
    const bool design = marks_design_cell(i, grid.origin_column, unit);
    ui::paint::line({x, r.top}, {x, r.bottom}, design ? colour::design_line : colour::pixel_line);
  }
  for (std::int32_t j = 0; j <= grid.rows; ++j) {
    const float y = r.top + j * grid.cell;
    const bool design = marks_design_cell(j, grid.origin_row, unit);
    ui::paint::line({r.left, y}, {r.right, y}, design ? colour::design_line : colour::pixel_line);
  }
}

// Takes its colour by value, so the caller's stays as it was. A channel of 97 becomes 77.6,
// rounded to 78.
ui::Colour dimmed(ui::Colour colour) {
  for (std::uint8_t& channel : colour) {
    channel = static_cast<std::uint8_t>(std::lround(channel * 0.8f));
  }
  return colour;
}

void paint_metric_lines(const Grid& grid, const txops::Metrics& metrics, std::int32_t k) {
  constexpr ui::TextStyle style = ui::style::body.sized(11.5f);
  const std::vector<MetricLabel> labels = metric_labels(metrics);
  std::vector<float> lines;
  for (const MetricLabel& metric : labels) {
    // metric.row counts design rows upwards from the baseline, while the screen's y grows
    // downwards, hence the minus. Row 7 at size 2 with cells of 20 lies 280 points above the
    // origin.
    lines.push_back(grid.origin.y - static_cast<float>(metric.row * k) * grid.cell);
  }
  // On a small grid the lines lie closer than their labels are tall.
  const std::vector<float> centres = spread_labels(lines, ui::text_size("x", style).y);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const MetricLabel& metric = labels[i];
    // The line stays at its true height even where its label has been moved, so lines and centres
    // have to keep the same order as labels.
    ui::paint::line({grid.rect.left - 6, lines[i]}, {grid.rect.right + 6, lines[i]},
                    dimmed(metric.colour), 1.5f);
    // Rows below the baseline are negative but are shown as a plain depth; the baseline itself
    // shows no number.
    const std::string text =
        metric.row == 0 ? metric.label : fmt::format("{} {}", metric.label, std::abs(metric.row));
    ui::paint::text({grid.rect.left - 10, centres[i]}, ui::anchor::right_centre, text,
                    style.in(metric.colour));
  }
}

// A part is titled by its name, a character by itself and its code point. When the font resolves
// the character to a different one, the title names that one as well.
std::string title_of(const GlyphRef& glyph, const std::optional<txops::Font>& font) {
  if (const auto* name = std::get_if<std::string>(&glyph)) return "part " + *name;
  const char32_t character = std::get<char32_t>(glyph);
  std::string title =
      fmt::format("{}  {}", txops::char_text(character), code_point_text(character));
  const std::optional<char32_t> resolved = font ? font->resolve(character) : std::nullopt;
  if (resolved && *resolved != character) title += " · draws as " + txops::char_text(*resolved);
  return title;
}

void centred_message(const ui::Rect& view, std::string_view text) {
  ui::paint::text(view.centre(), ui::anchor::centre, text, centred_text);
}

// The cells, with the selected and the hovered stroke picked out, and the font's lines over them.
void paint_picture(const Grid& grid, const GlyphPicture& picture, const txops::Metrics& metrics,
                   const std::optional<std::size_t>& selection, const StrokeCells* hovered,
                   bool grid_lines) {
  // The order of painting is the layering: backdrop, band of the text line, ink, picked-out
  // strokes, grid, then the metric, pen and advance lines. A stroke's cells are painted over ink
  // that is already there, so moving the strokes ahead of the ink would hide the highlight.
  const std::int32_t k = picture.size;
  ui::paint::fill(grid.rect, colour::grid);
  ui::paint::fill(
      {grid.rect.left, grid.origin.y - metrics.baseline * k * grid.cell, grid.rect.right,
       grid.origin.y + (metrics.line - metrics.baseline) * k * grid.cell},
      colour::band);
  for (const GlyphCell cell : picture.cells) ui::paint::fill(grid.square(cell), colour::ink);
  for (const StrokeCells& stroke : picture.strokes) {
    // An empty selection equals no line. A stroke that is both selected and hovered takes the
    // selected colour.
    const bool is_selected = selection == stroke.line;
    if (!is_selected && !(hovered && hovered->line == stroke.line)) continue;
    for (const GlyphCell cell : stroke.cells) {
      ui::paint::fill(grid.square(cell), is_selected ? colour::selected : colour::hovered);
    }
  }
  // Below 5 points a cell the lines would cover much of the picture, so they are left out even
  // when switched on.
  if (grid_lines && grid.cell >= 5) paint_grid_lines(grid, picture.unit());
  paint_metric_lines(grid, metrics, k);
  ui::paint::line({grid.origin.x, grid.rect.top}, {grid.origin.x, grid.rect.bottom}, colour::pen,
                  1.5f);
  const float advance_x = grid.origin.x + picture.advance * grid.cell;
  ui::paint::line({advance_x, grid.rect.top - 6}, {advance_x, grid.rect.bottom + 6},
                  colour::advance, 2);
  ui::paint::text({advance_x + 4, grid.rect.top - 4}, ui::anchor::bottom_left,
                  fmt::format("advance {}", picture.advance),
                  ui::style::body.sized(11.5f).in(colour::advance));
}

// The design cells that a stroke drawn from `start` to `end` would cover.
void paint_trace(const Grid& grid, std::int32_t unit, DesignCell start, DesignCell end) {
  const float side = grid.cell * static_cast<float>(unit);
  for (const DesignCell cell : traced_cells(start, end)) {
    // Design rows count upwards, and a cell's top edge is the bottom of the row above, hence y +
    // 1. With a side of 40, cell (1, 0) spans 40 to 80 right of the pen and the 40 points just
    // above the baseline.
    ui::paint::fill(ui::Rect::at({grid.origin.x + side * cell.x,
                                  grid.origin.y - side * static_cast<float>(cell.y + 1)},
                                 {side, side}),
                    colour::preview);
  }
}

// What is shown, at which size, and where it comes from.
void paint_titles(const ui::Rect& view, const GlyphShown& shown, const GlyphPicture& picture,
                  const std::optional<txops::Font>& font, const TextDocument& document) {
  ui::paint::text({view.left + 12, view.top + 10}, ui::anchor::top_left,
                  title_of(shown.glyph, font), ui::style::body.sized(18).in(ui::rgb(0xe6e6e6)));
  constexpr ui::TextStyle note = ui::style::body.sized(12.5f);
  ui::paint::text({view.left + 12, view.top + 34}, ui::anchor::top_left, size_line(picture, font),
                  note.in(colour::quiet));
  if (!shown.definition) {
    ui::paint::text({view.left + 12, view.top + 52}, ui::anchor::top_left,
                    "From the font this one builds on: define it here to change it",
                    note.in(ui::rgb(0xd8a657)));
  }
  if (const std::optional<std::size_t> pointer = document.program_pointer()) {
    ui::paint::text(
        {view.right - 10, view.top + 8}, ui::anchor::top_right,
        fmt::format("Running lines 1–{} of {} · Final is off", *pointer, document.line_count()),
        ui::style::body.sized(13).in(colour::advance));
  }
}

// The cell under the pointer, and the line of the stroke there. Returns where it was drawn.
ui::Rect paint_readout(const ui::Rect& view, const GlyphPicture& picture,
                       const TextDocument& document, GlyphCell pointed,
                       const StrokeCells* hovered) {
  const DesignCell cell = design_cell(pointed, picture.unit());
  std::string readout =
      fmt::format("{} {} {}", picture.hand_drawn ? "pixel" : "cell", cell.x, cell.y);
  // Stroke lines count from 0, the readout from 1. The check against line_count keeps line_text
  // from being asked for a line that the document does not have.
  if (hovered && hovered->line < document.line_count()) {
    readout += fmt::format(" · line {}: {}", hovered->line + 1,
                           optext::trim(document.line_text(hovered->line)));
  }
  return ui::paint::text({view.left + 12, view.bottom - 8}, ui::anchor::bottom_left, readout,
                         ui::style::monospace.in(ui::rgb(0xc8c8c8)));
}

// The hint sits in the bottom-right corner. Where it would run into the readout it goes up a line,
// on a plate so that it reads over the picture.
void paint_hint(const ui::Rect& view, const std::optional<ui::Rect>& readout) {
  constexpr std::string_view hint =
      "Click: select the stroke · Drag: draw a line · Right-click: add";
  constexpr float gap = 16;
  constexpr ui::Vec2 plate_margin{4, 2};
  const ui::TextStyle style = ui::style::body.sized(12).in(ui::rgb(0x828282));
  const ui::Vec2 size = ui::text_size(hint, style);
  const ui::Vec2 corner{view.right - 12, view.bottom - 8};
  // Both fit on one line if 16 points stay free between them. With the view's right edge at 600
  // and a hint 300 wide, the hint starts at 288, so the readout may reach 272 at most.
  if (!readout || readout->right + gap <= corner.x - size.x) {
    ui::paint::text(corner, ui::anchor::bottom_right, hint, style);
    return;
  }
  // The text goes up by twice the plate's margin, so the plate, one margin larger on each side,
  // ends 2 points above the readout.
  const ui::Vec2 raised{corner.x, readout->top - 2 * plate_margin.y};
  ui::paint::fill({raised.x - size.x - plate_margin.x, raised.y - size.y - plate_margin.y,
                   raised.x + plate_margin.x, raised.y + plate_margin.y},
                  ui::faded(ui::theme::backdrop, 0.8f), ui::theme::rounding);
  ui::paint::text(raised, ui::anchor::bottom_right, hint, style);
}

}  // namespace

void GlyphView::draw(App& app) {
  TextDocument& document = app.text.document;
  const ui::Rect view = ui::available_rect();
  const ui::Area area = ui::area_at("glyph view", view);
  const std::optional<txops::Font>& font = document.shown_result().font;

  const std::optional<GlyphShown> shown = glyph_shown(app.text);
  if (!shown) {
    // A drag under way is dropped when there is no picture, so it can't go on over whatever is
    // shown next.
    drag_.reset();
    centred_message(view, font ? "No glyphs yet: + Glyph adds one"
                               : "Nothing to draw with yet: a font needs a metrics line");
    return glyph_view_context_menu(app, area);
  }
  const std::uint32_t size = size_shown(*shown, app.text.view.size);
  const std::optional<GlyphPicture>& picture = pictures_.get(document, *shown, size);
  if (!picture) {
    drag_.reset();
    centred_message(
        view, fmt::format("{} draws nothing the font can show", glyph_ref_label(shown->glyph)));
    return glyph_view_context_menu(app, area);
  }

  // A picture can be there without a font; the grid is then laid out with default metrics.
  const txops::Metrics metrics = font ? font->metrics : txops::Metrics{};
  const Grid grid = lay_out(*picture, metrics, view);
  const std::int32_t unit = picture->unit();
  const ui::Clip clip(view);

  const bool over_grid = area.hovered && grid.holds(area.pointer);
  const GlyphCell pointed = grid.pixel_at(area.pointer);
  // Points into the cached picture, so it holds only as long as that picture does. Null off the
  // grid or where no stroke lies.
  const StrokeCells* hovered = over_grid ? stroke_at(*picture, pointed) : nullptr;
  if (over_grid || drag_) ui::set_cursor(ui::Cursor::crosshair);
  paint_picture(grid, *picture, metrics, document.selection(), hovered, app.text.view.grid);

  const auto design_at = [&](ui::Vec2 point) { return design_cell(grid.pixel_at(point), unit); };
  if (area.drag_started && area.button == ui::Button::primary) {
    // Taken from where the button went down, as the pointer may have moved on by the time the drag
    // is recognised. Neither end is tested against the grid: a drag may begin or finish outside
    // it, where pixel_at goes on counting cells.
    const DesignCell start = design_at(area.press_position);
    drag_ = Drag{start, start};
  }
  if (drag_ && area.dragged_by(ui::Button::primary)) drag_->end = design_at(area.pointer);
  if (drag_) paint_trace(grid, unit, drag_->start, drag_->end);
  // Comes after the update of the end, so the stroke reaches the cell where the button was let go.
  // The drag is cleared before the stroke is applied, and the preview is gone on the next frame.
  if (area.drag_stopped && drag_) {
    const std::string stroke = traced_stroke(drag_->start, drag_->end);
    drag_.reset();
    apply_text_pick(app.text, app.console_log, text_pick::Template{stroke});
  }

  paint_titles(view, *shown, *picture, font, document);
  std::optional<ui::Rect> readout;
  // Without a readout the hint gets an empty optional and stays in its corner.
  if (over_grid) readout = paint_readout(view, *picture, document, pointed, hovered);
  paint_hint(view, readout);

  if (area.clicked()) {
    // hovered is null when the click missed the strokes. If clicked_line gives no line, the
    // selection stays as it was.
    if (const std::optional<std::size_t> line = clicked_line(*shown, hovered)) {
      document.set_selection(*line);
    }
  }
  // Last, as its pick may change the document that everything above was drawn from.
  glyph_view_context_menu(app, area);
}

}  // namespace quorvane
