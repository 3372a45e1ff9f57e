// The top of the pixels inspector: the whole image as a game would show it.
#pragma once

#include "gui/widgets/texture.h"
#include "workspaces/pixels/workspace.h"

namespace quorvane {

class PreviewSection {
 public:
  void draw(PixelWorkspace& workspace);

 private:
  void overview(PixelWorkspace& workspace);

  ui::Texture texture_;
  pxops::Image uploaded_;  // An edit that draws nothing new keeps the texture.
};

}  // namespace quorvane
