/*
 * Holds the arithmetic between points on the canvas and cells of the picture. Zoom goes along a
 * fixed ascending list of steps, on whose order the searches and fit() depend.
 */
#include "workspaces/pixels/canvas_view.h"

#include <optext/saturate.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvane {
namespace {

constexpr std::array<float, 14> zoom_steps = {1, 2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 24, 32, 48};
constexpr CanvasPoint fit_margin{48, 64};

}  // namespace

float zoomed_in(float zoom) {
  // Strictly above: 8 gives 10, and 7 gives 8.
  const auto step = std::ranges::upper_bound(zoom_steps, zoom);
  return step == zoom_steps.end() ? zoom : *step;
}

float zoomed_out(float zoom) {
  // The step before the first one not below: 8 and 7 both give 6.
  const auto step = std::ranges::lower_bound(zoom_steps, zoom);
  return step == zoom_steps.begin() ? zoom : *(step - 1);
}

void CanvasView::fit(CanvasPoint area, CanvasPoint picture_cells) {
  const float room = std::min((area.x - fit_margin.x) / picture_cells.x,
                              (area.y - fit_margin.y) / picture_cells.y);
  // With room for 12.5 points a cell this ends at 12. With room for less than 1 it stays at 1.
  zoom = zoom_steps.front();
  for (const float step : zoom_steps) {
    if (step <= room) zoom = step;
  }
  pan = {};
  fit_request = false;
}

void CanvasView::zoom_step(bool up, CanvasPoint from_centre) {
  const float next = up ? zoomed_in(zoom) : zoomed_out(zoom);
  // With the pointer at 10 and no pan, going from 8 to 10 gives 10 - 10 × 1.25 = -2.5.
  pan = {from_centre.x + (pan.x - from_centre.x) * next / zoom,
         from_centre.y + (pan.y - from_centre.y) * next / zoom};
  zoom = next;
}

pxops::Point CanvasView::cell_at(CanvasPoint position) const {
  // Rounding down puts -0.5 in cell -1, where truncation would give 0.
  return {optext::saturate<std::int32_t>(std::floor(position.x / zoom)),
          optext::saturate<std::int32_t>(std::floor(position.y / zoom))};
}

CanvasPoint CanvasView::cell_centre(pxops::Point cell) const {
  return {(static_cast<float>(cell.x) + 0.5f) * zoom, (static_cast<float>(cell.y) + 0.5f) * zoom};
}

}  // namespace quorvane
