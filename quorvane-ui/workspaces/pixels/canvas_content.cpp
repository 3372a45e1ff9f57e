/*
 * Links the document's selection to the picture on the canvas, and the picture's cells to lines
 * and palette indices. Two results feed it: shown_result() gives the visible pixels, while
 * result() gives rectangles, names and the palette. The selection leads to a group line, that line
 * to a picture, and the hit tests then accept only lines that belong to the same picture. An empty
 * group line stands for the whole image throughout.
 */
#include "workspaces/pixels/canvas_content.h"

#include <algorithm>

namespace quorvane {
namespace {

const pxops::Group* group_of_line(const pxops::Render& render, std::optional<std::size_t> line) {
  // With no line nothing matches, and the null that comes back stands for the image.
  const auto group = std::ranges::find(render.groups, line, &pxops::Group::line);
  return group == render.groups.end() ? nullptr : &*group;
}

std::optional<std::size_t> shown_group_line(const PixelsDocument& document) {
  const pxops::Group* group = shown_picture(document).group();
  return group ? std::optional(group->line) : std::nullopt;
}

std::optional<pxops::Rect> drawn_rect(const PixelsDocument& document, std::size_t line) {
  // The list is indexed by line but may be shorter than the document, hence the check.
  const auto& drawn = document.result().drawn;
  return line < drawn.size() ? drawn[line] : std::nullopt;
}

bool holds(const std::optional<pxops::Rect>& rect, pxops::Point cell) {
  // Both ends count, so a rectangle from 3 to 5 holds the cells 3, 4 and 5.
  return rect && cell.x >= rect->x && cell.x <= rect->last_x() && cell.y >= rect->y &&
         cell.y <= rect->last_y();
}

}  // namespace

std::optional<std::size_t> selected_group_line(const PixelsDocument& document) {
  const std::optional<std::size_t> line = document.selection();
  return line ? document.lines().group_of(*line) : std::nullopt;
}

Picture shown_picture(const PixelsDocument& document) {
  const std::optional<std::size_t> line = selected_group_line(document);
  const pxops::Group* group = group_of_line(document.shown_result(), line);
  // A group that is not in the shown result yet is taken from the full one, so the canvas stays on
  // the group while the program pointer stands before it.
  return Picture(document.shown_result(), group ? group : group_of_line(document.result(), line));
}

std::optional<std::uint8_t> canvas_index_at(const PixelsDocument& document, pxops::Point cell) {
  const pxops::Render& shown = document.shown_result();
  return Picture(shown, group_of_line(shown, selected_group_line(document))).index_at(cell);
}

std::optional<std::size_t> selected_picture_line(const PixelsDocument& document) {
  const std::optional<std::size_t> group = selected_group_line(document);
  // The two differ when the selected group is in neither result and the image is shown instead. A
  // selected `group` line is its own group and has no rectangle to offer.
  if (group != shown_group_line(document) || group == document.selection()) return std::nullopt;
  return document.selection();
}

std::optional<pxops::Rect> selected_rect(const PixelsDocument& document) {
  const std::optional<std::size_t> line = selected_picture_line(document);
  return line ? drawn_rect(document, *line) : std::nullopt;
}

bool is_on_selected_rect(const PixelsDocument& document, pxops::Point cell) {
  return holds(selected_rect(document), cell);
}

std::optional<std::size_t> hit_line(const PixelsDocument& document, pxops::Point cell) {
  const std::optional<std::size_t> shown = shown_group_line(document);
  std::optional<std::size_t> group;
  std::optional<std::size_t> hit;
  for (std::size_t i = 0; i < document.line_count(); ++i) {
    const optext::Nesting nesting = document.line(i).nesting();
    if (nesting == optext::Nesting::Opens) {
      group = i;
    } else if (nesting == optext::Nesting::Closes) {
      group.reset();
    } else if (group == shown && holds(drawn_rect(document, i), cell)) {
      // No early exit: a later line draws over an earlier one, so the last match is the topmost.
      hit = i;
    }
  }
  return hit;
}

std::string canvas_status(const PixelsDocument& document, std::optional<pxops::Point> hovered,
                          float zoom) {
  const Picture picture = shown_picture(document);
  if (!hovered || !picture.contains(*hovered)) {
    return fmt::format("{}×{} · {}×", picture.width(), picture.height(), zoom);
  }
  const std::optional<std::uint8_t> index = canvas_index_at(document, *hovered);
  if (!index) return fmt::format("{}, {} · nothing drawn", hovered->x, hovered->y);
  const std::vector<std::string>& names = document.result().names;
  const std::vector<std::uint32_t>& palette = document.result().image.palette;
  // An index may lie past the end of either list. The name is then "?" and the colour that of 0.
  return fmt::format("{}, {} · {} {} {}", hovered->x, hovered->y, *index,
                     *index < names.size() ? names[*index] : "?",
                     pxops::hex_colour_text(*index < palette.size() ? palette[*index] : 0));
}

}  // namespace quorvane
