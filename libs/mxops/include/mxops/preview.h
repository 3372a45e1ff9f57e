// Draws a mesh into a picture on the processor: an orthographic orbit camera, one light, a sky and
// ground ambient, and optionally a texture and a wireframe.
#pragma once

#include <mxops/atlas.h>
#include <mxops/mesh.h>
#include <mxops/triangles.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mxops {

struct PreviewLight {
  float azimuth = 35.0f;    // where it comes from, in degrees: 0 is the front, 90 the right
  float elevation = 50.0f;  // degrees above the horizon
  Float3 colour{1.0f, 0.97f, 0.92f};
  float intensity = 0.85f;
  Float3 sky{0.42f, 0.47f, 0.56f};     // the ambient from straight above
  Float3 ground{0.22f, 0.20f, 0.18f};  // and from straight below
  bool specular = true;
  bool operator==(const PreviewLight&) const = default;
};

// A sphere that, at a zoom of 1, spans nine tenths of the picture's shorter side.
struct PreviewFit {
  Float3 centre{};
  float radius = 1.0f;

  // The sphere through the corners of the bounds; never of radius 0.
  static PreviewFit around(const Bounds& bounds);
  bool operator==(const PreviewFit&) const = default;
};

struct PreviewSettings {
  std::optional<PreviewFit> fit{};  // absent: around the mesh
  PreviewLight light{};
  std::uint32_t width = 1;  // in pixels; 0 is taken as 1
  std::uint32_t height = 1;
  float yaw = 35.0f;    // degrees; with both 0 the camera looks at the front, from +Z
  float pitch = 25.0f;  // 90 looks straight down
  float zoom = 1.0f;
  Float2 pan{};  // pixels to the right and down
  bool wireframe = false;
  bool operator==(const PreviewSettings&) const = default;
};

namespace preview {

inline constexpr Colour background{0x1d, 0x1f, 0x26, 0xff};
inline constexpr Colour wire_colour{0x14, 0x15, 0x1a, 0xff};

// An atlas, and the names that the mesh's region indices stand for. An atlas whose pixels do not
// match its size is not used.
struct Texture {
  const Atlas& atlas;
  std::span<const std::string> region_names;
};

// The renderer's projection, which overlays can use to line up with the picture.
class Camera {
 public:
  Camera(const PreviewSettings& settings, const PreviewFit& fit);

  // Right, up and toward the viewer, from the centre of the fit, in model units.
  Float3 to_camera(const Float3& point) const;
  // From there to pixels right and down. The depth stays.
  Float3 to_screen(const Float3& in_camera) const;
  Float3 project(const Float3& point) const { return to_screen(to_camera(point)); }
  // In model space.
  Float3 toward_viewer() const;

 private:
  Float3 centre_;
  SinCos yaw_;
  SinCos pitch_;
  Float2 origin_;
  float scale_;
};

// Returns width x height RGBA pixels, rows from the top. The caller bounds the size.
std::vector<std::uint8_t> render(const Mesh& mesh, std::span<const Material> materials,
                                 const PreviewSettings& settings,
                                 const std::optional<Texture>& texture = std::nullopt);

// The same in two steps, for a view that draws one mesh from many angles. Give both the same mesh
// and the same texture.
Triangles triangles_to_draw(const Mesh& mesh, std::span<const Material> materials,
                            const std::optional<Texture>& texture);
std::vector<std::uint8_t> render_triangles(const Mesh& mesh, const Triangles& triangles,
                                           const PreviewSettings& settings,
                                           const std::optional<Texture>& texture);

}  // namespace preview
}  // namespace mxops
