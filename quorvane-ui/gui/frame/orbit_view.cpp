/*
 * Turns pointer input into camera moves, keeps the rendered picture in a texture and writes
 * captions over it. orbit_area() changes the view, OrbitView::paint() brings the picture up to
 * date with it, and paint_captions() draws on the same rectangle. The captions have to be painted
 * after the picture, which would otherwise cover them.
 */
#include "gui/frame/orbit_view.h"

#include "gui/widgets/widgets.h"

namespace quorvane {
namespace {

constexpr ui::Vec2 margin{10, 8};
constexpr float line_pitch = 18;

constexpr ui::TextStyle middle_style = ui::style::body.sized(14).in(ui::rgb(0x969696));
constexpr ui::TextStyle hint_style = ui::style::body.sized(12).in(ui::rgb(0x828282));
constexpr ui::TextStyle status_style = ui::style::monospace.in(ui::rgb(0xc8c8c8));

// From the top left down. The first line leaves room for the pointer's notice at the top right.
void paint_notices(const ui::Rect& inner, const OrbitCaptions& captions) {
  float width = inner.width();
  if (!captions.pointer.empty()) {
    const ui::Rect taken =
        ui::paint::text({inner.right, inner.top}, ui::anchor::top_right, captions.pointer,
                        ui::style::body.in(ui::theme::pointer), width);
    width -= taken.width() + margin.x;
  }
  float y = inner.top;
  const auto notice = [&](std::string_view text, ui::Colour colour) {
    const ui::TextStyle style = ui::style::body.in(colour);
    // `width` is the room beside the pointer's notice, and only the first notice is affected. With
    // 400 points inside and a pointer text of 150, 240 remain: a notice of 300 starts one line
    // lower and then has the full 400 to wrap in.
    if (width < inner.width() && ui::text_size(text, style).x > width) y += line_pitch;
    width = inner.width();
    for (const std::string& line : ui::wrap_lines(text, style, width)) {
      ui::paint::text({inner.left, y}, ui::anchor::top_left, line, style);
      y += line_pitch;
    }
  };
  if (!captions.group.empty()) notice(captions.group, ui::theme::accent);
  for (const std::string& problem : captions.texture_problems) {
    // A problem is started only where three lines, 54 points, are left: one for itself and two for
    // the hint and the status at the bottom. Further problems are dropped.
    if (y + 3 * line_pitch > inner.bottom) break;
    notice(problem, ui::theme::warning);
  }
}

}  // namespace

ui::Area orbit_area(View3d& view) {
  const ui::Area area = ui::area("orbit", ui::available_rect().size());
  ui::claim_wheel();
  // Shift with any drag, or the middle button, pans; other drags orbit.
  if (area.dragging && (ui::modifiers().shift || ui::button_down(ui::Button::middle))) {
    view.pan = {view.pan[0] + area.drag_delta.x, view.pan[1] + area.drag_delta.y};
  } else if (area.dragging) {
    orbit(view, area.drag_delta.x, area.drag_delta.y);
  }
  // Only the direction of the wheel counts, so a frame zooms by one step at most.
  if (area.wheel.y != 0) step_zoom(view, area.wheel.y > 0);
  // Comes last, so the reset wins over a drag or zoom from the same frame.
  if (area.double_clicked()) reset_view(view);
  return area;
}

ViewFrame OrbitView::paint(const ui::Rect& rect, const View3d& view, const ViewSubject& subject,
                           const AtlasCache& atlas) {
  const ViewFrame frame =
      view_frame(view, subject.fit, {rect.width(), rect.height()}, ui::pixels_per_point());
  // An empty result means there is nothing new, and the texture and the failure stay as they were.
  // An error leaves the old texture in place, but the message is painted instead of it until a
  // later redraw succeeds.
  if (const auto drawn = picture_.redraw(subject, atlas, frame.settings)) {
    failure_ = *drawn ? "" : drawn->error();
    if (*drawn) texture_.upload(frame.settings.width, frame.settings.height, **drawn);
  }
  if (failure_.empty()) {
    ui::paint::image(texture_, rect);
  } else {
    ui::paint::fill(rect, mxops::preview::background);
    ui::paint::text(rect.centre(), ui::anchor::centre, failure_, middle_style.in(ui::theme::error));
  }
  return frame;
}

void paint_captions(const ui::Rect& rect, const OrbitCaptions& captions) {
  const ui::Rect inner = ui::Rect::at(rect.top_left() + margin, rect.size() - margin * 2);
  // The margins take 20 points of width and 16 of height; a smaller view gets no captions.
  if (inner.empty()) return;
  ui::paint::text(rect.centre(), ui::anchor::centre, captions.nothing_built, middle_style,
                  inner.width());
  paint_notices(inner, captions);
  ui::paint::text({inner.left, inner.bottom}, ui::anchor::bottom_left, captions.status,
                  status_style, inner.width());
  ui::paint::text({inner.left, inner.bottom - line_pitch}, ui::anchor::bottom_left, captions.hint,
                  hint_style, inner.width());
}

}  // namespace quorvane
