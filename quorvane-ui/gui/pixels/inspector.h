// The sections of the pixels inspector, under the selected line's text.
#pragma once

#include "outputs/size_report.h"
#include "workspaces/pixels/workspace.h"

namespace quorvane {

void pixels_inspector(PixelWorkspace& workspace, SizeReports& sizes);

}  // namespace quorvane
