#include "workspaces/view3d.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr float full_turn = 360.0f;
constexpr float degrees_per_point = 0.4f;
constexpr float zoom_in_step = 1.15f;
constexpr float zoom_out_step = 0.8695652f;

}  // namespace

float wrapped_degrees(float degrees) {
  const float remainder = std::fmod(degrees, full_turn);
  const float wrapped = remainder < 0.0f ? remainder + full_turn : remainder;
  // A tiny negative remainder rounds up to a full turn, and -0 would print with its sign.
  return wrapped == full_turn || wrapped == 0.0f ? 0.0f : wrapped;
}

void orbit(View3d& view, float dx, float dy) {
  view.yaw = wrapped_degrees(view.yaw - degrees_per_point * dx);
  view.pitch = std::clamp(view.pitch + degrees_per_point * dy, -max_pitch, max_pitch);
}

void step_zoom(View3d& view, bool closer) {
  const float step = closer ? zoom_in_step : zoom_out_step;
  view.zoom = std::clamp(view.zoom * step, min_view_zoom, max_view_zoom);
}

}  // namespace quorvane
