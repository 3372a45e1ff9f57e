// Where the canvas puts the picture: its zoom and its pan.
#pragma once

#include <pxops/geometry.h>

namespace quorvane {

// A position or a size on the canvas. It is in points unless its name says cells.
struct CanvasPoint {
  float x = 0;
  float y = 0;

  bool operator==(const CanvasPoint&) const = default;
};

// The nearest zoom step above, or below; the zoom itself where there is none.
float zoomed_in(float zoom);
float zoomed_out(float zoom);

struct CanvasView {
  CanvasPoint pan;    // Of the picture's centre from the area's.
  float zoom = 8.0f;  // Points a pixel.
  bool grid = true;
  bool show_regions = true;
  bool fit_request = true;  // The canvas fits the picture on its next frame.

  // Centres the picture at the largest step that leaves room for the labels around it.
  void fit(CanvasPoint area, CanvasPoint picture_cells);
  // One step, keeping what lies at `from_centre`, an offset from the area's centre, in its place.
  void zoom_step(bool up, CanvasPoint from_centre);

  // These two measure from the picture's top-left corner. The cell may lie outside the picture.
  pxops::Point cell_at(CanvasPoint position) const;
  CanvasPoint cell_centre(pxops::Point cell) const;
};

}  // namespace quorvane
