// The pixel workspace's part of the toolbar, and the keys of its tools.
#pragma once

#include "workspaces/pixels/workspace.h"

namespace quorvane {

void pixel_toolbar(PixelWorkspace& workspace);
void take_tool_keys(PixelTools& tools);

}  // namespace quorvane
