/*
 * Loads text into the workspace's document, then chooses the drawing colour from the render that
 * results.
 */
#include "workspaces/pixels/workspace.h"

#include <utility>

namespace quorvane {

void load_pixels_document(PixelWorkspace& workspace, std::string_view text,
                          std::optional<std::string> path) {
  workspace.document.load(text, std::move(path));
  workspace.canvas.fit_request = true;

  const pxops::Render& render = workspace.document.result();
  for (std::size_t i = 0; i < render.names.size(); ++i) {
    // The top byte is alpha. When no colour passes, the tool keeps the colour it had.
    if (render.image.palette[i] >> 24 == 0) continue;
    workspace.tools.colour = pxops::ColourRef::named(render.names[i]);
    break;
  }
}

}  // namespace quorvane
