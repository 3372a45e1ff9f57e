// The toolbar controls of a 3D view, which meshes and creatures share.
#pragma once

#include "workspaces/view3d.h"

namespace quorvane {

// The camera presets, "Reset" and "Wireframe".
void camera_controls(View3d& view);

// The "Light" button and its popup.
void light_menu(mxops::PreviewLight& light);

}  // namespace quorvane
