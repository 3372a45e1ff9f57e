/*
 * Paints what lies over the enlarged picture: the cell grid, region outlines, the selection frame,
 * point handles and captions. Regions and the selection are in cells, so they are scaled by the
 * zoom and moved to the picture's corner, while handle points arrive already scaled and are only
 * moved. The functions read the workspace and change nothing in it. What is painted later covers
 * what came before, so the order of calls decides what stays readable.
 */
#include "gui/pixels/canvas_overlays.h"

#include <cmath>
#include <limits>

#include "gui/widgets/widgets.h"
#include "workspaces/pixels/canvas_content.h"

namespace quorvane {
namespace {

// Below this many screen units a cell, the grid is left out even when it is switched on.
constexpr float least_grid_zoom = 6;
constexpr ui::Colour grid_colour = ui::rgb(0x000000, 70);
constexpr ui::Colour region_colour = ui::rgb(0x4b966d, 179);
constexpr ui::Colour selection_colour = ui::rgb(0xffd24d);
constexpr ui::Colour edge_shadow = ui::rgb(0x000000, 160);
constexpr float selection_stroke = 1.5f;

// A region is named when it has this much room for each letter.
constexpr ui::Vec2 region_letter{7, 14};

constexpr ui::Vec2 caption_margin{10, 8};
constexpr float caption_gap = 16;
constexpr ui::Vec2 plate_margin{4, 2};
constexpr ui::Colour plate_colour = ui::faded(ui::theme::backdrop, 0.8f);

ui::Rect on_screen(const pxops::Rect& cells, ui::Vec2 origin, float zoom) {
  const auto scaled = [&](std::int32_t x, std::int32_t y) {
    return ui::Vec2{static_cast<float>(x), static_cast<float>(y)} * zoom;
  };
  // With the origin at (100, 50) and zoom 8, the cells {2, 3, 4, 1} give a corner at (116, 74) and
  // a size of 32×8.
  return ui::Rect::at(origin + scaled(cells.x, cells.y), scaled(cells.w, cells.h));
}

void paint_grid(const ui::Rect& picture, const ui::Rect& area, float zoom) {
  const ui::Rect seen = picture.intersection(area);
  if (seen.empty()) return;
  const auto first_border = [&](float edge, float from) {
    // Starts at the last border at or before the visible part, but never at the picture's own
    // edge. With the edge at 100, zoom 8 and the view from 130, floor(30 / 8) = 3 gives 124; with
    // the view from 100 the first line is at 108. A line that falls before the view is cut by the
    // clip that the canvas sets.
    return edge + zoom * std::max(1.0f, std::floor((from - edge) / zoom));
  };
  // Walks only the visible span, so the number of lines depends on the area and the zoom and not
  // on the picture's full size. The right edge itself gets no line.
  for (float x = first_border(picture.left, seen.left); x < seen.right; x += zoom) {
    ui::paint::line({x, seen.top}, {x, seen.bottom}, grid_colour);
  }
  for (float y = first_border(picture.top, seen.top); y < seen.bottom; y += zoom) {
    ui::paint::line({seen.left, y}, {seen.right, y}, grid_colour);
  }
}

void paint_region(const std::string& name, const ui::Rect& rect) {
  ui::paint::outline(rect, region_colour);
  // A region named "top" needs to be more than 14 high and 3 × 7 = 21 wide; a smaller one keeps
  // just its outline.
  if (rect.height() > region_letter.y &&
      rect.width() > region_letter.x * static_cast<float>(name.size())) {
    ui::paint::text(rect.top_left() + ui::Vec2{3, 2}, ui::anchor::top_left, name,
                    ui::style::small.in(ui::theme::good));
  }
}

// More numbers than this would hide the shape.
bool is_numbered(const Handles& handles, float zoom) {
  // A shape of 40 points is numbered at zoom 4 and not at zoom 3.
  return handles.points.size() <= (zoom >= 4 ? 64u : 32u);
}

void paint_handle(ui::Vec2 centre, bool hovered) {
  const ui::Rect square = ui::Rect::around(centre, hovered ? ui::Vec2{9, 9} : ui::Vec2{7, 7});
  ui::paint::fill(square, hovered ? selection_colour : ui::theme::backdrop, 1);
  ui::paint::outline(square, selection_colour, 1, 1);
}

// A text on a plate, so that it reads over any picture. Returns the box of the text.
ui::Rect paint_caption(ui::Vec2 position, ui::Vec2 anchor, std::string_view text,
                       const ui::TextStyle& style,
                       float max_width = std::numeric_limits<float>::infinity()) {
  // The empty box still sits at `position`, so callers can go on measuring from its width and
  // edges. A width of zero or less is legal input and paints nothing.
  if (text.empty() || max_width <= 0) return ui::Rect::at(position, {});
  const ui::Vec2 size = ui::text_size(text, style);
  const ui::Vec2 shown{std::min(size.x, max_width), size.y};
  // The anchor is the fraction of the box that lies before `position`. With x at 500, an anchor of
  // 1 and a width of 120, the box starts at 380. The cut width is used, so the plate fits the text
  // as shown.
  const ui::Vec2 corner{position.x - anchor.x * shown.x, position.y - anchor.y * shown.y};
  const ui::Rect box = ui::Rect::at(corner, shown);
  ui::paint::fill({box.left - plate_margin.x, box.top - plate_margin.y, box.right + plate_margin.x,
                   box.bottom + plate_margin.y},
                  plate_colour, ui::theme::rounding);
  return ui::paint::text(position, anchor, text, style, max_width);
}

}  // namespace

void paint_guides(const PixelWorkspace& workspace, const ui::Rect& picture, const ui::Rect& area) {
  const PixelsDocument& document = workspace.document;
  const CanvasView& view = workspace.canvas;
  if (view.grid && view.zoom >= least_grid_zoom) paint_grid(picture, area, view.zoom);
  // Regions are skipped while a group is on screen, since the picture shown is then not the
  // canvas.
  if (view.show_regions && !shown_picture(document).group()) {
    for (const pxops::Region& region : document.result().regions) {
      const ui::Rect rect =
          on_screen({region.x, region.y, region.w, region.h}, picture.top_left(), view.zoom);
      if (!rect.intersection(area).empty()) paint_region(region.name, rect);
    }
  }
  if (const std::optional<pxops::Rect> cells = selected_rect(document)) {
    const ui::Rect rect = on_screen(*cells, picture.top_left(), view.zoom);
    // A negative shrink grows the rectangle, here by 1 + 1.5 = 2.5 on each side, so the frame
    // stands clear of the selected cells.
    ui::paint::outline(rect.shrunk(-1 - selection_stroke), selection_colour, selection_stroke);
  }
}

void paint_handles(const Handles& handles, std::optional<std::size_t> hovered, ui::Vec2 origin,
                   float zoom) {
  // The points have the zoom in them already and need only the origin. `zoom` serves just to
  // decide on the numbering.
  const auto placed = [&](CanvasPoint point) { return origin + ui::Vec2{point.x, point.y}; };
  const auto paint_edges = [&](ui::Colour colour, float width) {
    for (std::size_t i = 0; i < handles.edge_count(); ++i) {
      ui::paint::line(placed(handles.points[i]), placed(handles.edge_end(i)), colour, width);
    }
  };
  // The wide dark pass goes under the thin bright one, which leaves a dark rim on both sides of
  // each edge. The handles follow, so that they cover the ends of the edges.
  paint_edges(edge_shadow, 3);
  paint_edges(selection_colour, 1);
  for (std::size_t i = 0; i < handles.points.size(); ++i) {
    const ui::Vec2 centre = placed(handles.points[i]);
    // An empty `hovered` equals no index, so no handle is then drawn as hovered.
    paint_handle(centre, i == hovered);
    if (!is_numbered(handles, zoom)) continue;
    ui::paint::text(centre + ui::Vec2{6, -5}, ui::anchor::bottom_left, std::to_string(i + 1),
                    ui::style::monospace.sized(10).in(selection_colour));
  }
}

void paint_captions(const PixelsDocument& document, const ui::Rect& area, std::string_view status,
                    std::string_view help) {
  const ui::Rect inner{area.left + caption_margin.x, area.top + caption_margin.y,
                       area.right - caption_margin.x, area.bottom - caption_margin.y};
  // Where two texts of the top row would meet, the one that says more is cut.
  float top_room = inner.width();
  if (const std::optional<std::size_t> pointer = document.program_pointer()) {
    const std::string text =
        fmt::format("Running lines 1–{} of {} · Final is off", *pointer, document.line_count());
    // The right-hand caption is painted first, as its width decides what is left for the group's.
    // With 600 of inner width and a text 250 wide, 600 − 16 − 250 = 334 remain. If nothing
    // remains, `paint_caption` leaves the group's text out.
    top_room -= caption_gap + paint_caption({inner.right, inner.top}, ui::anchor::top_right, text,
                                            ui::style::body.in(ui::theme::pointer))
                                  .width();
  }
  if (const pxops::Group* group = shown_picture(document).group()) {
    const std::string text =
        fmt::format("Group {} · {}×{} — select a line outside it to see the canvas", group->name,
                    group->width, group->height);
    paint_caption(inner.top_left(), ui::anchor::top_left, text,
                  ui::style::body.in(ui::theme::accent), top_room);
  }
  const ui::TextStyle status_style = ui::style::monospace.in(ui::rgb(0xc8c8c8));
  const ui::TextStyle help_style = ui::style::body.sized(12).in(ui::rgb(0x8c8c8c));
  const ui::Rect status_box =
      paint_caption({inner.left, inner.bottom}, ui::anchor::bottom_left, status, status_style);
  // The help goes up a line where it would run into the status, rather than lose its end.
  const float beside = inner.right - status_box.right - caption_gap;
  const bool fits_beside = ui::text_size(help, help_style).x <= beside;
  // Two plate margins up, one for each text's plate, so the plates of the help and the status meet
  // without overlapping.
  const ui::Vec2 help_corner{inner.right,
                             fits_beside ? inner.bottom : status_box.top - 2 * plate_margin.y};
  paint_caption(help_corner, ui::anchor::bottom_right, help, help_style,
                fits_beside ? beside : inner.width());
}

}  // namespace quorvane
