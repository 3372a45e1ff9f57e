/*
 * Draws the shipped image at a whole zoom over a chosen backdrop and turns a click on it into a
 * pan of the canvas. The controls run first, so a new zoom or backdrop applies in the same frame.
 * Then the texture is refreshed if the image has changed, and the scrolling picture is drawn from
 * it.
 */
#include "gui/pixels/preview.h"

#include <fmt/format.h>

#include <cmath>

#include "gui/widgets/widgets.h"
#include "workspaces/pixels/canvas_content.h"

namespace quorvane {
namespace {

constexpr std::uint32_t max_zoom = 4;
constexpr float max_height = 300;
constexpr float checker_pixels = 8;
constexpr ui::Colour light_backdrop = ui::rgb(0xe8e8e8);

// In the order of Backdrop.
constexpr std::string_view backdrop_labels[] = {"Checker", "Dark", "Light"};

void preview_controls(PixelPreview& preview) {
  const ui::Row row(ui::Wrap::yes);
  ui::section_heading("Preview");
  const ui::RightAligned right;
  {
    const ui::Row zooms(ui::Wrap::no, {1, 0});
    for (std::uint32_t zoom = 1; zoom <= max_zoom; ++zoom) {
      const std::string tooltip =
          fmt::format("{} screen pixel{} per image pixel", zoom, zoom == 1 ? "" : "s");
      if (ui::selectable(fmt::format("{}×", zoom), preview.zoom == zoom,
                         {.tooltip = tooltip, .small = true})) {
        preview.zoom = zoom;
      }
    }
  }
  const auto current = static_cast<std::size_t>(preview.backdrop);
  preview.backdrop =
      static_cast<Backdrop>(ui::choice("backdrop", backdrop_labels, current, 72).value_or(current));
}

void paint_backdrop(const ui::Rect& rect, Backdrop backdrop) {
  if (backdrop == Backdrop::Checker) {
    // The checker keeps its size in screen pixels: at two pixels per point a square is 4 points
    // wide.
    ui::paint::checker(rect, checker_pixels / ui::pixels_per_point());
  } else {
    ui::paint::fill(rect, backdrop == Backdrop::Dark ? ui::theme::backdrop : light_backdrop);
  }
}

}  // namespace

void PreviewSection::draw(PixelWorkspace& workspace) {
  preview_controls(workspace.preview);
  const pxops::Image& image = workspace.document.shown_result().shipped_image();
  // The revision test comes first, so the images are compared only when it reports a change.
  if (texture_.stale(workspace.document.revision()) && image != uploaded_) {
    texture_.upload(image.width, image.height, image.rgba());
    uploaded_ = image;
  }
  overview(workspace);
  ui::space(4);
  ui::separator();
}

void PreviewSection::overview(PixelWorkspace& workspace) {
  const ui::ScrollArea scroll("overview", {.horizontal = true, .max_height = max_height});
  // A zoom of 0 counts as 1. Zoom 3 at two pixels per point gives 1.5 points per image pixel.
  const float scale =
      static_cast<float>(std::max(workspace.preview.zoom, 1u)) / ui::pixels_per_point();
  const ui::Area area = ui::area("picture", texture_.size() * scale);
  const ui::Rect rect = ui::Rect::at(ui::snapped(area.rect.top_left()), area.rect.size());
  paint_backdrop(rect, workspace.preview.backdrop);
  ui::paint::image(texture_, rect);

  if (selected_group_line(workspace.document)) {
    return ui::tooltip(
        "The whole image. The canvas is showing a group: select a line outside it to see the "
        "canvas.");
  }
  ui::tooltip("Click to centre the canvas here.");
  if (!area.clicked()) return;
  const ui::Vec2 at = (area.pointer - rect.top_left()) / scale;
  // Aims at the middle of the clicked pixel. In a 64×64 image at canvas zoom 4, a click at (10.3,
  // 20.7) gives the cell centre (10.5, 20.5) and a pan of (86, 46).
  const ui::Vec2 cell_centre{std::floor(at.x) + 0.5f, std::floor(at.y) + 0.5f};
  const ui::Vec2 pan = (texture_.size() / 2 - cell_centre) * workspace.canvas.zoom;
  workspace.canvas.pan = {pan.x, pan.y};
  // Drops a fit still being asked for, so that it doesn't replace this pan.
  workspace.canvas.fit_request = false;
}

}  // namespace quorvane
