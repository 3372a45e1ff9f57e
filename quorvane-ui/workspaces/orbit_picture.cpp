/*
 * Turns a 3D view's camera, light and region into renderer settings, and draws a mesh with them
 * into pixel bytes. The same ViewFrame serves both ways: its settings say how to draw, and
 * project_to_view uses them with its size to lead a model point back to the region.
 * OrbitPicture::redraw keeps its last inputs and does nothing while they stay equal.
 */
#include "workspaces/orbit_picture.h"

#include <optext/saturate.h>

#include <algorithm>

#include "host/out_of_memory.h"

namespace quorvane {

ViewFrame view_frame(const View3d& view, const std::optional<mxops::PreviewFit>& fit,
                     mxops::Float2 size, float pixels_per_point) {
  // One scale serves both sides and the pan, which keeps the aspect. A region of 2000×1000 points
  // at 2 pixels a point would need 4000, is held to 1600, and becomes 1600×800.
  const double longer = std::max({size[0], size[1], 1.0f});
  const double longer_pixels = std::min<double>(longer * pixels_per_point, max_view_picture_side);
  const auto pixels = [&](float points) {
    return static_cast<float>(points * longer_pixels / longer);
  };
  const auto side = [&](float points) {
    return std::max(optext::saturate<std::uint32_t>(pixels(points)), 1u);
  };
  return {{.fit = fit,
           .light = view.light,
           .width = side(size[0]),
           .height = side(size[1]),
           .yaw = view.yaw,
           .pitch = view.pitch,
           .zoom = view.zoom,
           .pan = {pixels(view.pan[0]), pixels(view.pan[1])},
           .wireframe = view.wireframe},
          size};
}

mxops::Float2 project_to_view(const ViewFrame& frame, const mxops::Float3& point) {
  const mxops::PreviewSettings& settings = frame.settings;
  const mxops::Float3 pixel = mxops::preview::Camera(settings, *settings.fit).project(point);
  return {pixel[0] * frame.size[0] / static_cast<float>(settings.width),
          pixel[1] * frame.size[1] / static_cast<float>(settings.height)};
}

std::optional<Result<Bytes>> OrbitPicture::redraw(const ViewSubject& subject,
                                                  const AtlasCache& atlas,
                                                  const mxops::PreviewSettings& settings) {
  const TrianglesKey key{subject.key, atlas.changes()};
  if (render_key_ == std::pair(key, settings)) return std::nullopt;
  // Stored before drawing, so a failed draw is not repeated for equal inputs.
  render_key_.emplace(key, settings);
  return catch_out_of_memory([&] {
    const auto texture = atlas.texture(subject.region_names);
    const mxops::Triangles& triangles = triangles_.get(key, [&] {
      return mxops::preview::triangles_to_draw(subject.mesh, subject.materials, texture);
    });
    return mxops::preview::render_triangles(subject.mesh, triangles, settings, texture);
  });
}

}  // namespace quorvane
