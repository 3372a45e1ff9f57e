// The image's palette in the inspector: as swatches to draw with, and as a drop-down for an op.
#pragma once

#include <string_view>

#include "workspaces/pixels/workspace.h"

namespace quorvane {

void palette_panel(PixelWorkspace& workspace);

// Sets the colour to an entry's name. True on any pick, even of the entry that it shows.
bool palette_combo(std::string_view id, const pxops::Render& render, pxops::ColourRef& colour);

}  // namespace quorvane
