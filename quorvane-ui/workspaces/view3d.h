// The orbit view of the mesh and creature workspaces.
#pragma once

#include <mxops/preview.h>

namespace quorvane {

inline constexpr float max_pitch = 90.0f;
inline constexpr float min_view_zoom = 0.05f;
inline constexpr float max_view_zoom = 50.0f;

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

// A finite angle as one from 0 up to but not including 360.
float wrapped_degrees(float degrees);

// Turns the camera for a drag of so many points to the right and down.
void orbit(View3d& view, float dx, float dy);

// One step of the wheel.
void step_zoom(View3d& view, bool closer);

}  // namespace quorvane
