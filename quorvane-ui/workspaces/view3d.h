// The orbit view of the mesh and creature workspaces.
#pragma once

#include <mxops/preview.h>

namespace quorvane {

struct View3d {
  float yaw = 35.0f;            // Degrees around the vertical axis, 0 up to but not including 360.
  float pitch = 25.0f;          // Degrees down, -90 to 90.
  float zoom = 1.0f;            // 1 fits the model; 0.05 to 50.
  mxops::Float2 pan{};          // In points.
  mxops::PreviewLight light{};  // Fixed in the world, not to the camera.
  bool wireframe = false;

  bool operator==(const View3d&) const = default;
};

// Back to the three-quarter view, fitted. The light and the wireframe flag stay.
inline void reset_view(View3d& view) { view = {.light = view.light, .wireframe = view.wireframe}; }

}  // namespace quorvane
