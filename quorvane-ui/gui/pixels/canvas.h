// The pixel workspace's central view: the picture enlarged, with the tools at work on it.
#pragma once

#include "gui/widgets/area.h"
#include "gui/widgets/texture.h"
#include "workspaces/pixels/canvas_tools.h"
#include "workspaces/pixels/picture.h"

namespace quorvane {

class PixelCanvas {
 public:
  // Fills what is left of the panel.
  void draw(PixelWorkspace& workspace);

 private:
  void navigate(CanvasView& view, const ui::Area& area, ui::Vec2 picture_cells);
  void upload(const PixelsDocument& document);

  CanvasTools tools_;
  ui::Texture texture_;
  PictureCells uploaded_;       // An edit that draws nothing new keeps the texture.
  bool space_panning_ = false;  // The press under way began with Space held.
};

}  // namespace quorvane
