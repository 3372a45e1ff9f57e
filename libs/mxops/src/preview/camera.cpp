/*
 * Turns mesh points into pixels by a projection without perspective. A point is moved to the fit's
 * centre, turned by yaw and then pitch, and last scaled and shifted, so `to_screen` expects what
 * `to_camera` returns. Depth passes through unscaled, in the mesh's units.
 */
#include <mxops/preview.h>

namespace mxops {
namespace {

constexpr float least_radius = 0.000001f;
constexpr float least_zoom = 0.01f;
constexpr float share_of_picture = 0.9f;

}  // namespace

PreviewFit PreviewFit::around(const Bounds& bounds) {
  return {bounds.centre(), std::fmax(0.5f * length(bounds.size()), least_radius)};
}

namespace preview {

Camera::Camera(const PreviewSettings& settings, const PreviewFit& fit)
    : centre_(fit.centre), yaw_(sin_cos_deg(settings.yaw)), pitch_(sin_cos_deg(settings.pitch)) {
  const Float2 size{static_cast<float>(std::max(settings.width, 1u)),
                    static_cast<float>(std::max(settings.height, 1u))};
  origin_ = size * 0.5f + settings.pan;
  // The shorter side decides: at zoom 1, a fit of radius 1 in a 200 by 100 picture gets 45 pixels
  // per unit, so its diameter takes 90 of the 100.
  scale_ = std::fmax(settings.zoom, least_zoom) * (std::min(size[0], size[1]) * share_of_picture) /
           (2.0f * fit.radius);
}

Float3 Camera::to_camera(const Float3& point) const {
  const auto [x, y, z] = point - centre_;
  const float ahead = z * yaw_.cos - x * yaw_.sin;
  return {x * yaw_.cos + z * yaw_.sin, y * pitch_.cos - ahead * pitch_.sin,
          ahead * pitch_.cos + y * pitch_.sin};
}

Float3 Camera::to_screen(const Float3& in_camera) const {
  return {origin_[0] + in_camera[0] * scale_, origin_[1] - in_camera[1] * scale_, in_camera[2]};
}

Float3 Camera::toward_viewer() const {
  return {-yaw_.sin * pitch_.cos, pitch_.sin, yaw_.cos * pitch_.cos};
}

}  // namespace preview
}  // namespace mxops
