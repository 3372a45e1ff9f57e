/*
 * Draws the visible lines of a document as rows and turns clicks on them into edits.
 * OpsList::draw() works out the row pitch and the scroll target, visible_lines() paints each row
 * in view and then the pointer's track, and what the user asked for comes back in a Requests. The
 * drawing functions see the document as const, so line indices, problems and the program pointer
 * stay the same for a whole pass over the rows. Only then are the requests applied: pointer first,
 * then the switch, then the selection.
 */
#include "gui/frame/ops_list.h"

#include <fmt/format.h>

#include <map>

#include "documents/workspace_document.h"
#include "gui/widgets/widgets.h"

namespace quorvane {
namespace {

constexpr float row_padding = 6;
constexpr float left_margin = 8;
constexpr float check_side = 11;
constexpr float track_width = 30;
constexpr float not_run_opacity = 0.35f;
constexpr ui::Colour number_colour = ui::rgb(0x5a5a5a);
constexpr ui::Colour comment_colour = ui::rgb(0x7f9f7f);
constexpr ui::Colour off_colour = ui::rgb(0x646464);
constexpr ui::Colour setup_colour = ui::rgb(0xa8b8d8);

using Line = std::optional<std::size_t>;

// Gathered while the rows are drawn and applied after them.
struct Requests {
  // A zero-based line index, whereas the program pointer counts the lines that run: a click beside
  // the third row stores 2 here and sets the pointer to 3.
  Line run_up_to;
  Line toggle;
  Line select;
};

// Covers the half-open range [first, end). Several problems on one line are joined with newlines,
// and a line without problems gets no entry.
std::map<std::size_t, std::string> problems_by_line(const WorkspaceDocument& document,
                                                    std::size_t first, std::size_t end) {
  std::map<std::size_t, std::string> messages;
  for (const Problem& problem : document.problems()) {
    if (problem.line < first || problem.line >= end) continue;
    std::string& text = messages[problem.line];
    text += (text.empty() ? "" : "\n") + problem.message;
  }
  return messages;
}

// The kind is tested before the switches, so a comment or an error keeps its colour when it is
// off, and a setup line that is off looks off.
ui::Colour line_colour(const LineInfo& info) {
  if (info.kind == LineInfo::Kind::Comment) return comment_colour;
  if (info.kind == LineInfo::Kind::Error) return ui::theme::error;
  return info.off ? off_colour : info.setup ? setup_colour : ui::theme::text;
}

// The whole cell takes the click, not only the small box painted at its centre. The document is
// left alone here; the caller records the request.
bool line_check_box(const ui::Rect& cell, bool on) {
  const ui::Area area = ui::area_at("on", cell);
  const ui::Vec2 corner = ui::snapped(cell.centre() - ui::Vec2{check_side, check_side} / 2);
  ui::paint_check_box(ui::Rect::at(corner, {check_side, check_side}), on, area.hovered);
  ui::tooltip(on ? "Turn the line off (~)" : "Turn the line on");
  return area.clicked();
}

void line_row(const WorkspaceDocument& document, std::size_t line, const ui::Rect& row,
              float number_width, const std::string& problems, Requests& requests) {
  // Every row uses the area names "on" and "text", and the id made from the line number tells them
  // apart.
  const ui::Id id(line);
  const LineInfo info = document.line_info(line);
  const float y = row.centre().y;
  const float number_right = row.left + left_margin + number_width;
  ui::paint::text({number_right, y}, ui::anchor::right_centre, std::to_string(line + 1),
                  ui::style::monospace.in(number_colour));

  // The cell is 19 points wide, from 3 to 22 past the number, which leaves 4 points on either side
  // of the 11 point box.
  const ui::Rect check{number_right + 3, row.top, number_right + check_side + 11, row.bottom};
  // line_check_box() also draws the box, so it has to stay the last operand: lines that are not
  // ops, or that close a group, then get no box but keep the empty cell, and the texts stay
  // aligned.
  if (info.kind == LineInfo::Kind::Op && !info.closes_group && line_check_box(check, !info.off)) {
    requests.toggle = line;
  }

  const ui::Area area = ui::area_at("text", {check.right, row.top, row.right, row.bottom});
  const ui::Rect face{area.rect.left, row.top + 1, row.right, row.bottom - 1};
  if (document.selection() == line) {
    ui::paint::fill(face, ui::theme::row_selected, 2);
  } else if (area.hovered) {
    ui::paint::fill(face, ui::theme::row_hovered, 2);
  }
  ui::Colour colour = problems.empty() ? line_colour(info) : ui::theme::error;
  // Without a pointer the limit is SIZE_MAX and nothing fades. With a pointer of 3, indices 0 to 2
  // keep their colour and index 3 onwards is faded.
  if (line >= document.program_pointer().value_or(SIZE_MAX)) {
    colour = ui::faded(colour, not_run_opacity);
  }
  const ui::Rect text =
      ui::paint::text({face.left + 4, y}, ui::anchor::left_centre, document.line_text(line),
                      ui::style::monospace.in(colour), face.width() - 4);
  if (info.off) ui::paint::line({text.left, y + 1}, {text.right, y + 1}, colour);
  ui::tooltip(info.kind == LineInfo::Kind::Error ? info.message : problems);
  if (area.clicked()) requests.select = line;
}

// The tip lies 7 points left of the centre, towards the text, and the flat side 6 points right of
// it.
std::array<ui::Vec2, 3> marker_corners(ui::Vec2 centre) {
  return {centre + ui::Vec2{-7, 0}, centre + ui::Vec2{6, -7}, centre + ui::Vec2{6, 7}};
}

void hollow_marker(ui::Vec2 centre, float opacity) {
  // Filling with the panel's colour first hides the track's line behind the hollow marker.
  ui::paint::fill_polygon(marker_corners(centre), ui::theme::panel);
  ui::paint::polyline(marker_corners(centre), ui::faded(ui::theme::pointer, opacity), 1.5f, true);
}

// One area along all the rows, so that a drag follows the pointer from row to row.
Line pointer_track(const WorkspaceDocument& document, const ui::VisibleRows& rows) {
  const auto lines = rows.range();
  if (lines.empty()) return std::nullopt;
  const ui::Rect top = rows.rect(lines.front());
  const ui::Area area = ui::area_at(
      "track", {top.right - track_width, top.top, top.right - 2, rows.rect(lines.back()).bottom});
  const std::optional<std::size_t> pointer = document.program_pointer();
  const float x = area.rect.centre().x;
  ui::paint::line({x, area.rect.top}, {x, area.rect.bottom},
                  pointer ? ui::faded(ui::theme::pointer, 0.25f) : ui::theme::outline, 2);

  Line pointed;
  for (const std::size_t line : lines) {
    const ui::Rect row = rows.rect(line);
    const ui::Vec2 centre{x, row.centre().y};
    // The bottom edge is excluded, so a position on the border of two rows belongs to the lower
    // one only. Beyond the visible rows `pointed` stays empty and nothing is requested.
    if (area.pointer.y >= row.top && area.pointer.y < row.bottom) pointed = line;
    // The marker sits on the last line that runs: a pointer of 3 marks index 2. Without a pointer,
    // a hollow one marks the document's last line.
    if (pointer == line + 1) {
      ui::paint::fill_polygon(marker_corners(centre), ui::theme::pointer);
      ui::paint::line({row.left + left_margin, row.bottom - 0.5f},
                      {area.rect.left, row.bottom - 0.5f}, ui::faded(ui::theme::pointer, 0.6f));
    } else if (!pointer && line + 1 == document.line_count()) {
      hollow_marker(centre, 0.5f);
    } else if (area.hovered && pointed == line) {
      hollow_marker(centre, 0.3f);
    }
  }
  if (pointed) ui::tooltip(fmt::format("Run up to line {}", *pointed + 1));
  return area.button == ui::Button::primary ? pointed : std::nullopt;
}

Requests visible_lines(const WorkspaceDocument& document, float pitch) {
  const ui::VisibleRows rows(document.line_count(), pitch);
  const auto lines = rows.range();
  auto problems = problems_by_line(document, *lines.begin(), *lines.begin() + lines.size());
  const float number_width =
      ui::text_size(std::to_string(document.line_count()), ui::style::monospace).x;
  Requests requests;
  for (const std::size_t line : lines) {
    ui::Rect row = rows.rect(line);
    row.right -= track_width;
    // operator[] supplies an empty string for a line without problems, which is why the map is not
    // const.
    line_row(document, line, row, number_width, problems[line], requests);
  }
  requests.run_up_to = pointer_track(document, rows);
  return requests;
}

}  // namespace

void OpsList::draw(WorkspaceDocument& document) {
  const float pitch = ui::line_height(ui::style::monospace) + row_padding;
  ui::ScrollOptions options;
  // Compared with the selection at the end of the last draw. Scrolling on every frame would pull
  // the list back whenever the user scrolled away.
  if (const Line line = document.selection(); line && line != scrolled_to_) {
    // With a pitch of 20 and a height of 200, index 30 scrolls to 600 - 100 = 500; index 2 would
    // give -60 and is held at 0.
    const float centred = static_cast<float>(*line) * pitch - ui::available_rect().height() / 2;
    options.scroll_to = {-1, std::max(centred, 0.0f)};
  }
  const ui::ScrollArea scroll("lines", options);
  const Requests requests = visible_lines(document, pitch);

  if (requests.run_up_to) document.set_program_pointer(*requests.run_up_to + 1);
  if (requests.toggle) document.toggle_line(*requests.toggle, LineSwitch::Flip);
  if (requests.select) {
    // A click on the selected line clears the selection.
    document.set_selection(requests.select == document.selection() ? std::nullopt
                                                                   : requests.select);
  }
  // Stored after the click is applied, so a row that was clicked, and is therefore in view, does
  // not make the list jump.
  scrolled_to_ = document.selection();
}

}  // namespace quorvane
