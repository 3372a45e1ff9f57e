/*
 * Draws a pattern as a scrolling grid under a title, a hint and a row of headings, and starts note
 * entry in a cell that is clicked. TrackerGrid::draw gathers the frame's state in a `Sheet`, picks
 * a scroll offset, lets tracker_rows paint the rows in view, and paints the headings last, moved
 * by the offset just used. Sizes come from the constants below through column_left and cell_rect,
 * so that headings, cells and clicks agree. The one thing kept between frames is the horizontal
 * offset.
 */
#include "gui/sound/tracker_grid.h"

#include <optext/saturate.h>

#include <algorithm>
#include <utility>

#include "gui/sound/colours.h"
#include "gui/widgets/widgets.h"
#include "workspaces/sound/note_entry.h"

namespace quorvane {
namespace {

namespace paint = ui::paint;
namespace style = ui::style;
namespace theme = ui::theme;

constexpr float row_height = 18;
// One point more than a row is high, which leaves a line between rows: row 3 starts 57 points
// down.
constexpr float row_pitch = row_height + 1;
constexpr float number_width = 44;
constexpr float column_width = 150;
// Less than `column_width`, so that 4 points stay free between neighbouring cells.
constexpr float cell_width = 146;
constexpr float text_indent = 6;
constexpr float cell_rounding = 2;

constexpr std::uint32_t beat_rows = 4;
constexpr std::uint32_t bar_rows = 16;
constexpr double default_seconds_per_row = 0.125;

constexpr ui::Colour bar_row_colour = ui::rgb(0x282828);
constexpr ui::Colour beat_row_colour = ui::rgb(0x212121);
constexpr ui::Colour plain_row_colour = ui::rgb(0x1b1b1b);
constexpr ui::Colour play_row_colour = premultiplied(19, 54, 25, 64);
constexpr ui::Colour spare_colour = ui::rgb(0x111111);
constexpr ui::Colour beat_number_colour = ui::rgb(0xaaaaaa);
constexpr ui::Colour plain_number_colour = ui::rgb(0x646464);
constexpr ui::Colour note_colour = ui::rgb(0xe1e1e1);
constexpr ui::Colour empty_cell_colour = ui::rgb(0x464646);
constexpr ui::Colour spare_cell_colour = ui::rgb(0x2d2d2d);
constexpr ui::Colour idle_cursor_colour = ui::rgb(0x787878);

// What one frame draws. The pattern is widened to hold the cursor, and has a spare row and a spare
// column to grow into until it is as large as a pattern can be.
struct Sheet {
  // References, so a sheet must not outlive the frame it was made for.
  const PatternGrid& grid;
  const SoundViewState& view;
  std::optional<std::uint32_t> play_row;

  // With 16 rows and the cursor on row 20, this gives 21, and rows_drawn gives 22 with the spare
  // one.
  std::uint32_t rows() const { return std::max(grid.rows, view.cursor.row + 1); }
  std::size_t channels() const { return std::max(grid.channels, view.cursor.channel + 1); }
  // At the largest size the limit cuts off the spare row, and columns does the same with the spare
  // column. Code that looks for index rows() or channels() then finds none to mark as spare.
  std::uint32_t rows_drawn() const { return std::min(rows() + 1, sxops::max_rows); }
  std::size_t columns() const { return std::min<std::size_t>(channels() + 1, sxops::max_channels); }
};

// From the left of a row.
float column_left(std::size_t column) {
  return number_width + column_width * static_cast<float>(column);
}

// At 0.125 seconds a row, a play head one second in is on row 8. The count runs from the start of
// the sound and doesn't wrap, so it can pass the pattern's last row. A name that the bank lacks
// gets the default speed.
std::uint32_t row_played(const sxops::Bank& bank, const std::string& name, std::size_t play_head) {
  const auto pattern = std::ranges::find(bank.patterns, name, &sxops::Pattern::name);
  const double seconds =
      pattern != bank.patterns.end() ? pattern->seconds_per_row : default_seconds_per_row;
  return optext::saturate<std::uint32_t>(static_cast<double>(play_head) / sound_rate / seconds);
}

void title_and_hint(const PatternGrid& grid, bool writing) {
  // The phrases can run past the grid's width: they are cut to it, and not left to overflow.
  const ui::Rect row = ui::allocate({ui::available_width(), theme::control_height});
  const ui::Rect title = paint::text({row.left, row.centre().y}, ui::anchor::left_centre,
                                     fmt::format("Pattern {} · {} rows", grid.name, grid.rows),
                                     style::strong.in(theme::accent), row.width());
  if (!grid.play_names.empty()) {
    const float left = title.right + theme::spacing.x;
    paint::text({left, row.centre().y}, ui::anchor::left_centre,
                "· also plays: " + optext::join(grid.play_names, " · "), style::weak_monospace,
                row.right - left);
  }
  // On one line whatever the width: wrapping would move the rows under a click that starts entry.
  const ui::Rect line = ui::allocate({ui::available_width(), ui::line_height(style::small)});
  paint::text(line.top_left(), ui::anchor::top_left,
              writing ? "Z S X D C V G B H N J M: notes (Q 2 W 3 E…: an octave up) · 1: off · Del: "
                        "clear · arrows, PgUp/PgDn · Esc: leave"
                      : "Click a cell to write in it with the keyboard",
              style::small.in(writing ? theme::pointer : hint_colour), line.width());
}

void paint_text(const ui::Rect& box, float indent, std::string_view text, ui::Colour colour) {
  paint::text({box.left + indent, box.centre().y}, ui::anchor::left_centre, text,
              style::monospace.in(colour), box.width() - indent);
}

// Headings, cells and the test for the pointer share this rectangle; a change here moves the three
// together.
ui::Rect cell_rect(const ui::Rect& row, std::size_t column) {
  return ui::Rect::at({row.left + column_left(column), row.top}, {cell_width, row_height});
}

void paint_headings(const Sheet& sheet, const ui::Rect& row) {
  // The index equal to channels() is the spare column, headed with a plus sign and not a number.
  for (std::size_t column = 0; column < sheet.columns(); ++column) {
    const bool spare = column == sheet.channels();
    paint_text(cell_rect(row, column), text_indent, spare ? "+" : fmt::format("ch {}", column + 1),
               spare ? absent_colour : heading_colour);
  }
}

// The note name is padded to three characters, so that instruments line up below each other. An
// instrument lead and a volume of 40 add ` lead v40`.
std::string note_text(const sxops::Cell& cell) {
  std::string text = fmt::format("{:<3}", sxops::note_name(cell.note.number));
  if (cell.instrument) text += ' ' + *cell.instrument;
  if (cell.volume) text += fmt::format(" v{}", *cell.volume);
  return text;
}

// The cursor's outline takes the place of the hover fill, and is thicker and brighter while notes
// are being written.
void paint_cell(const Sheet& sheet, CellPosition position, const ui::Rect& rect, bool hovered) {
  if (position == sheet.view.cursor) {
    const bool writing = sheet.view.tracker_entry;
    paint::outline(rect, writing ? theme::pointer : idle_cursor_colour, writing ? 1.5f : 1.0f,
                   cell_rounding);
  } else if (hovered) {
    paint::fill(rect, theme::row_hovered, cell_rounding);
  }
  // Null is drawn as an empty cell. That covers positions the pattern doesn't hold, such as the
  // spare row.
  const sxops::Cell* cell = sheet.grid.cell(position);
  const bool inside = position.row < sheet.rows() && position.channel < sheet.channels();
  switch (cell ? cell->note.kind : sxops::CellKind::Empty) {
    case sxops::CellKind::Note: return paint_text(rect, text_indent, note_text(*cell), note_colour);
    case sxops::CellKind::Off: return paint_text(rect, text_indent, "off", theme::warning);
    case sxops::CellKind::Empty:
      return paint_text(rect, text_indent, "···", inside ? empty_cell_colour : spare_cell_colour);
  }
}

// The order matters: the row being played beats the bar colour, and row 16, a multiple of both 16
// and 4, must be tested as a bar first. Row 20 is then a beat and row 21 plain. With no
// `play_row`, the first test fails for every row.
ui::Colour row_colour(const Sheet& sheet, std::uint32_t row) {
  if (row == sheet.play_row) return play_row_colour;
  if (row % bar_rows == 0) return bar_row_colour;
  return row % beat_rows == 0 ? beat_row_colour : plain_row_colour;
}

// The spare row is one dark strip with a plus sign. Other rows are filled in two parts, so that
// the spare column stays dark beside them; without a spare column the second part has no width.
void paint_row(const Sheet& sheet, std::uint32_t row, const ui::Rect& rect) {
  constexpr float number_indent = 4;
  if (row == sheet.rows()) {
    paint::fill(rect, spare_colour);
    return paint_text(rect, number_indent, "  +", absent_colour);
  }
  const float channels_end = rect.left + column_left(sheet.channels());
  paint::fill({rect.left, rect.top, channels_end, rect.bottom}, row_colour(sheet, row));
  paint::fill({channels_end, rect.top, rect.right, rect.bottom}, spare_colour);
  paint_text(rect, number_indent, fmt::format("{:>3}", row),
             row % beat_rows == 0 ? beat_number_colour : plain_number_colour);
}

// Draws the rows in view, and gives the cell that was clicked.
std::optional<CellPosition> tracker_rows(const Sheet& sheet) {
  // The area has the size of the whole sheet, which gives the scroll area its extent, though only
  // the cells in view are painted.
  const float width = column_left(sheet.columns());
  const ui::Area area =
      ui::area("cells", {width, row_pitch * static_cast<float>(sheet.rows_drawn())});
  const ui::Rect visible = ui::visible_rect();
  // Used both for the rows in view and for the pointer, so that the two can't disagree: 40 points
  // down is row 2, as 40 / 19 is about 2.1.
  const auto row_at = [&](float y) {
    return optext::saturate<std::uint32_t>((y - area.rect.top) / row_pitch);
  };

  std::optional<CellPosition> clicked;
  // One past the row at the bottom edge, so that a row cut off there is still drawn.
  const std::uint32_t end = std::min(row_at(visible.bottom) + 1, sheet.rows_drawn());
  for (std::uint32_t row = row_at(visible.top); row < end; ++row) {
    const ui::Rect rect = ui::Rect::at(
        {area.rect.left, area.rect.top + row_pitch * static_cast<float>(row)}, {width, row_height});
    paint_row(sheet, row, rect);
    for (std::size_t column = 0; column < sheet.columns(); ++column) {
      const ui::Rect cell = cell_rect(rect, column);
      if (cell.intersection(visible).empty()) continue;
      // Sideways the test is against the cell itself: a click in the gap between two cells, or on
      // the row number, picks nothing.
      const bool hovered = area.hovered && row_at(area.pointer.y) == row &&
                           area.pointer.x >= cell.left && area.pointer.x < cell.right;
      paint_cell(sheet, {row, column}, cell, hovered);
      if (hovered && area.clicked()) clicked = {row, column};
    }
  }
  return clicked;
}

// The scroll offset that puts a row in the middle of `room`.
float centring(std::uint32_t row, const ui::Rect& room) {
  // In a room 200 high, row 20 has its middle at 389.5 and gives 289.5. Row 2 would give less than
  // zero, and stays at the top.
  return std::max(row_pitch * (static_cast<float>(row) + 0.5f) - room.height() / 2, 0.0f);
}

// The scroll offset nearest to `scrolled` at which a column shows whole.
float revealing(std::size_t column, const ui::Rect& room, float scrolled) {
  // The column is kept `number_width` clear of both edges. In a room 400 wide, column 3 allows
  // offsets from 288 to 450: 0 becomes 288, 300 stays and 500 becomes 450. If the room is too
  // narrow for both limits, the later `min` wins and the column's left side shows.
  const float least = column_left(column + 1) + number_width - room.width();
  return std::min(std::max(scrolled, least), column_left(column) - number_width);
}

}  // namespace

void TrackerGrid::draw(SoundWorkspace& sound, const PatternGrid& grid,
                       std::optional<std::size_t> play_head, const ui::Rect& area) {
  SoundViewState& view = sound.view;
  Sheet sheet{grid, view, std::nullopt};
  if (play_head) sheet.play_row = row_played(sound.document.shown_result(), grid.name, *play_head);

  const ui::Placed placed(area);
  title_and_hint(grid, view.tracker_entry);
  // Reserved before the scroll area, so that the headings stay put when the rows scroll up and
  // down.
  ui::Rect headings = ui::allocate({area.width(), row_height});

  const ui::Rect room = ui::available_rect();
  ui::ScrollOptions options{.horizontal = true};
  // The exchange clears the request, so that the user can scroll away from the cursor afterwards.
  // In the frame when the cursor moves, it takes precedence over following the play head.
  if (std::exchange(view.cursor_moved, false)) {
    options.scroll_to = {revealing(view.cursor.channel, room, scrolled_x_),
                         centring(view.cursor.row, room)};
  } else if (sheet.play_row) {
    options.scroll_to = {-1, centring(*sheet.play_row, room)};
  }
  std::optional<CellPosition> clicked;
  {
    const ui::ScrollArea scroll("rows", options);
    // Read back from the scroll area, since the user may have scrolled it. The headings below use
    // it now, and `revealing` in the next frame.
    scrolled_x_ = scroll.offset().x;
    clicked = tracker_rows(sheet);
  }

  // The clip takes the unmoved rectangle; set after the shift, it would let headings spill out on
  // the left.
  const ui::Clip clip(headings);
  headings.left -= scrolled_x_;
  paint_headings(sheet, headings);
  // Left until the sheet is painted, as the sheet refers to the view that note entry works on.
  if (clicked) start_note_entry(sound, grid, *clicked);
}

}  // namespace quorvane
