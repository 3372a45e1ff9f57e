/*
 * Draws one frame of the enlarged picture and passes the pointer to the tools that edit it. The
 * order of steps matters: the texture is refreshed first because zooming and panning need its
 * size, and the pointer is read last because it is measured from the picture's final corner. The
 * tools may then edit the document, after which the texture is checked again and the picture,
 * guides, handles and captions are painted from back to front.
 */
#include "gui/pixels/canvas.h"

#include <cmath>

#include "gui/pixels/canvas_overlays.h"
#include "gui/widgets/widgets.h"
#include "workspaces/pixels/canvas_content.h"

namespace quorvane {
namespace {

constexpr float checker_square = 8;

CanvasPoint canvas_point(ui::Vec2 v) { return {v.x, v.y}; }

// A space typed into a text field does not count.
bool space_held() { return ui::key_down(ui::Key::space) && !ui::wants_keyboard(); }

CanvasPointer read_pointer(const ui::Area& area, const ui::Rect& picture) {
  // `pressed` needs the press to fall on the canvas, but `down` reads the button itself, so a
  // stroke that leaves the canvas still counts as held.
  CanvasPointer pointer{.pressed = area.pressed && area.button == ui::Button::primary,
                        .down = ui::button_down(ui::Button::primary),
                        .ctrl = ui::modifiers().ctrl,
                        .alt = ui::modifiers().alt,
                        .space = space_held()};
  // Measured from the picture's corner in screen units, with the zoom still in it; `cell_at` does
  // the conversion to cells. Off the canvas the position stays empty.
  if (area.hovered) pointer.position = canvas_point(area.pointer - picture.top_left());
  return pointer;
}

ui::Rect picture_rect(const CanvasView& view, const ui::Rect& area, ui::Vec2 cells) {
  const ui::Vec2 size = cells * view.zoom;
  // Pan is an offset from the centred position. A 16×16 picture at zoom 8 is 128 wide, so in an
  // area centred on (300, 200) without pan its corner is (236, 136). Rounding keeps the corner on
  // whole coordinates.
  const ui::Vec2 corner = area.centre() + ui::Vec2{view.pan.x, view.pan.y} - size / 2;
  return ui::Rect::at({std::round(corner.x), std::round(corner.y)}, size);
}

void show_cursor(CanvasCursor cursor) {
  if (cursor == CanvasCursor::Plain) return;
  // The toolkit has one hand, for both the open and the closed one.
  ui::set_cursor(cursor == CanvasCursor::Move ? ui::Cursor::move : ui::Cursor::hand);
}

}  // namespace

void PixelCanvas::draw(PixelWorkspace& workspace) {
  const PixelsDocument& document = workspace.document;
  CanvasView& view = workspace.canvas;
  const ui::Area area = ui::area_at("canvas", ui::available_rect());
  ui::claim_wheel();

  upload(document);
  navigate(view, area, texture_.size());
  const ui::Rect picture = picture_rect(view, area.rect, texture_.size());
  const CanvasPointer pointer = read_pointer(area, picture);

  // The tools go before the painting, so that a stroke shows in the frame that made it. The
  // other panels have been drawn already, and need another.
  const std::uint64_t revision = document.revision();
  tools_.handle(workspace, pointer);
  if (document.revision() != revision) ui::request_frame();
  upload(document);
  show_cursor(tools_.cursor(workspace, pointer));

  const ui::Clip clip(area.rect);
  ui::paint::checker(picture, checker_square);
  ui::paint::image(texture_, picture);
  ui::paint::outline(picture.shrunk(-1.5f), ui::theme::outline);
  paint_guides(workspace, picture, area.rect);
  const std::optional<Handles> handles = selected_handles(workspace);
  if (handles)
    paint_handles(*handles, tools_.hovered_vertex(workspace, pointer), picture.top_left(),
                  view.zoom);
  const auto hovered =
      pointer.position ? std::optional(view.cell_at(*pointer.position)) : std::nullopt;
  paint_captions(document, area.rect, canvas_status(document, hovered, view.zoom),
                 tool_text(workspace.tools.tool, handles.has_value()));
}

void PixelCanvas::navigate(CanvasView& view, const ui::Area& area, ui::Vec2 picture_cells) {
  if (view.fit_request) view.fit(canvas_point(area.rect.size()), canvas_point(picture_cells));
  // The pointer is given relative to the area's centre, the same origin that the pan is measured
  // from.
  if (area.wheel.y != 0)
    view.zoom_step(area.wheel.y > 0, canvas_point(area.pointer - area.rect.centre()));
  // Space is read only at the press. Letting go of it during the drag does not end the panning,
  // and pressing it during a stroke does not start any. Buttons other than the primary one pan
  // without it.
  if (area.pressed) space_panning_ = space_held();
  if (area.dragging && (space_panning_ || area.button != ui::Button::primary)) {
    view.pan = {view.pan.x + area.drag_delta.x, view.pan.y + area.drag_delta.y};
  }
}

void PixelCanvas::upload(const PixelsDocument& document) {
  // The revision is the cheap test and spares drawing the picture. The comparison of cells below
  // then catches edits that leave the picture as it was.
  if (!texture_.stale(document.revision())) return;
  const Picture picture = shown_picture(document);
  PictureCells cells = picture.cells();
  if (cells == uploaded_) return;
  texture_.upload(picture.width(), picture.height(), picture.rgba());
  uploaded_ = std::move(cells);
}

}  // namespace quorvane
