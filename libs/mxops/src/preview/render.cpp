// The nearest triangle is found for every pixel first, so that each pixel is shaded once.
#include <mxops/preview.h>
#include <optext/saturate.h>

#include <cstring>

#include "preview/raster.h"
#include "preview/shader.h"

namespace mxops::preview {
namespace {

constexpr std::size_t pixel_size = 4;
// How far behind the surface an edge still shows, as a share of the fit's diameter.
constexpr float wire_slack = 0.004f;

using Picture = std::vector<std::uint8_t>;

Picture blank_picture(std::size_t pixels) {
  Picture picture(pixels * pixel_size);
  for (std::size_t at = 0; at < picture.size(); at += pixel_size) {
    std::memcpy(&picture[at], background.data(), pixel_size);
  }
  return picture;
}

// Reads the nearest texel of a region.
class Sampler {
 public:
  Sampler(const Atlas& atlas, std::span<const std::string> names)
      : atlas_(atlas), regions_(atlas.find(names)) {}

  // `Scene` makes a sampler only when this holds, which lets `colour` index the bytes unchecked.
  // Bytes that are present and match width times height also rule out a zero side, so `size - 1`
  // in `texel` cannot wrap.
  static bool can_read(const Atlas& atlas) {
    return !atlas.rgba.empty() && atlas.rgba.size() % pixel_size == 0 &&
           atlas.rgba.size() / pixel_size == std::uint64_t{atlas.width} * atlas.height;
  }

  // The atlas has the region.
  Float3 colour(std::int32_t region, const Float2& uv) const {
    const AtlasRegion& rect = *regions_[static_cast<std::size_t>(region)];
    const std::size_t column = texel(uv[0], rect.x, rect.w, atlas_.width);
    const std::size_t row = texel(uv[1], rect.y, rect.h, atlas_.height);
    const std::uint8_t* rgb = &atlas_.rgba[(row * atlas_.width + column) * pixel_size];
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f};
  }

 private:
  // Within the region, and within the atlas even if the region is not.
  static std::size_t texel(float place, std::uint64_t first, std::uint32_t count,
                           std::uint32_t size) {
    // In an atlas 64 texels wide, a place of 0.5 asks for texel 32. A region that starts at 16 and
    // is 8 wide ends at 23, so 23 is read. A region with no width still yields its first texel.
    const std::uint64_t wanted = optext::saturate<std::uint32_t>(place * static_cast<float>(size));
    return std::min<std::uint64_t>(std::clamp(wanted, first, first + std::max(count, 1u) - 1),
                                   size - 1);
  }

  const Atlas& atlas_;
  std::vector<const AtlasRegion*> regions_;
};

// The triangles of a mesh as the camera sees them.
class Scene {
 public:
  Scene(const Triangles& triangles, const std::optional<Texture>& texture, const Camera& camera)
      : triangles_(triangles) {
    if (texture && Sampler::can_read(texture->atlas)) {
      sampler_.emplace(texture->atlas, texture->region_names);
    }
    in_camera_.reserve(triangles_.vertex_count());
    on_screen_.reserve(triangles_.vertex_count());
    // Both lists follow the order of `positions`, so one vertex index serves for them and for the
    // triangles' own arrays.
    for (const Float3& position : triangles_.positions) {
      in_camera_.push_back(camera.to_camera(position));
      on_screen_.push_back(camera.to_screen(in_camera_.back()));
    }
  }

  void draw(DepthBuffer& depths) const {
    for (std::uint32_t triangle = 0; triangle < triangles_.triangle_count(); ++triangle) {
      const auto [a, b, c] = vertices(triangle);
      // This is tested before `to_screen` turns y over, so a triangle that runs anticlockwise to
      // the viewer is positive: (0, 0), (1, 0), (0, 1) gives 1. One seen edge-on gives 0 and is
      // left out.
      const bool faces_viewer = twice_area(in_camera_[b], in_camera_[c], in_camera_[a]) > 0.0f;
      if (faces_viewer) depths.draw({on_screen_[a], on_screen_[b], on_screen_[c]}, triangle);
    }
  }

  Float3 colour_at(std::uint32_t triangle, std::uint32_t column, std::uint32_t row,
                   const Shader& shader) const {
    const std::array<std::uint32_t, 3> v = vertices(triangle);
    // The same corners in the same order as in `draw` give the same weights that passed the
    // buffer's cover test, so none is negative here. The buffer has also turned away triangles
    // without area, whose weights would divide by zero.
    const Float3 weights = ScreenTriangle(on_screen_[v[0]], on_screen_[v[1]], on_screen_[v[2]])
                               .weights_at(column, row);
    const auto interpolated = [&](const auto& values) {
      // Plain weights from the screen are right on the surface too, because the camera has no
      // perspective.
      return values[v[0]] * weights[0] + values[v[1]] * weights[1] + values[v[2]] * weights[2];
    };
    const Float4 colour = interpolated(triangles_.colours);
    Float3 base{colour[0], colour[1], colour[2]};
    // The texel tints the vertex colour and does not replace it. Without a readable atlas, or for
    // a triangle with no region, the vertex colour stands alone.
    if (sampler_ && triangles_.regions[triangle] != uv::NO_REGION) {
      base = base * sampler_->colour(triangles_.regions[triangle], interpolated(triangles_.uvs));
    }
    const auto [roughness, metallic] = interpolated(triangles_.surface);
    // A blend of unit normals that differ is shorter than one, and the shader's cosines need unit
    // length.
    return shader.shade(normalised(interpolated(triangles_.normals)), base, roughness, metallic);
  }

 private:
  std::array<std::uint32_t, 3> vertices(std::size_t triangle) const {
    const std::uint32_t* indices = &triangles_.indices[3 * triangle];
    return {indices[0], indices[1], indices[2]};
  }

  // Held by reference, as the sampler holds its atlas, so the triangles and the texture must
  // outlive the scene.
  const Triangles& triangles_;
  std::optional<Sampler> sampler_;
  std::vector<Float3> in_camera_;
  std::vector<Float3> on_screen_;
};

void shade_pixels(Picture& picture, const Scene& scene, const DepthBuffer& depths,
                  const Shader& shader) {
  for (std::uint32_t row = 0; row < depths.height(); ++row) {
    for (std::uint32_t column = 0; column < depths.width(); ++column) {
      const std::size_t pixel = depths.pixel_at(column, row);
      // Where no triangle was drawn the background stays.
      if (depths.nearest(pixel) == no_index) continue;
      const Float3 colour = scene.colour_at(depths.nearest(pixel), column, row, shader) * 255.0f;
      // Three channels are written, so the fourth byte keeps its value from the background. The
      // shader may return more than 1, which is why the conversion has to limit the result to a
      // byte.
      std::ranges::transform(colour, &picture[pixel * pixel_size],
                             optext::saturate<std::uint8_t, float>);
    }
  }
}

// The edges of the polygons, so no diagonals of their triangles show.
void draw_wireframe(Picture& picture, const Mesh& mesh, const Camera& camera,
                    const DepthBuffer& depths, float slack) {
  std::vector<Float3> points;
  points.reserve(mesh.positions.size());
  for (const Float3& position : mesh.positions) points.push_back(camera.project(position));
  std::vector<std::size_t> pixels;
  for (const Face& face : mesh.faces) {
    // Each corner is joined to the next one round the face. An edge shared by two faces is drawn
    // twice, which does no harm as the colour is simply written again.
    for (std::uint32_t corner = face.first; corner < face.end(); ++corner) {
      depths.trace(points[mesh.corners[corner]], points[mesh.corners[face.next(corner)]], slack,
                   pixels);
      for (const std::size_t pixel : pixels)
        std::ranges::copy(wire_colour, &picture[pixel * pixel_size]);
    }
  }
}

}  // namespace

Picture render(const Mesh& mesh, std::span<const Material> materials,
               const PreviewSettings& settings, const std::optional<Texture>& texture) {
  return render_triangles(mesh, triangles_to_draw(mesh, materials, texture), settings, texture);
}

Triangles triangles_to_draw(const Mesh& mesh, std::span<const Material> materials,
                            const std::optional<Texture>& texture) {
  // The same test as in `Scene`, so an atlas that cannot be read counts as no texture both when
  // the triangles are made and when they are coloured.
  if (!texture || !Sampler::can_read(texture->atlas)) return triangulate(mesh, materials);
  return triangulate(mesh, materials, region_rects(texture->atlas, texture->region_names));
}

Picture render_triangles(const Mesh& mesh, const Triangles& triangles,
                         const PreviewSettings& settings, const std::optional<Texture>& texture) {
  // `Camera` raises the sides to 1 in the same way. The two must agree, or the picture's centre
  // would not be the camera's.
  const std::uint32_t width = std::max(settings.width, 1u);
  const std::uint32_t height = std::max(settings.height, 1u);
  Picture picture = blank_picture(std::size_t{width} * height);
  // A mesh without corners gives the bare background, and returns before the bounds are
  // dereferenced.
  if (mesh.corners.empty()) return picture;

  const PreviewFit fit = settings.fit ? *settings.fit : PreviewFit::around(*mesh.bounds());
  const Camera camera(settings, fit);
  const Scene scene(triangles, texture, camera);
  DepthBuffer depths(width, height);
  // The depths must be complete before shading, which reads the nearest triangle of each pixel.
  // The wireframe comes last because it writes over shaded pixels and tests its lines against the
  // same depths.
  scene.draw(depths);
  shade_pixels(picture, scene, depths, Shader(settings.light, camera.toward_viewer()));
  // The slack is in the mesh's units, like the depths: a fit of radius 0.5 gives 0.004 * 1 =
  // 0.004. It grows with the fit, so edges show alike on small and large meshes.
  if (settings.wireframe)
    draw_wireframe(picture, mesh, camera, depths, wire_slack * (2.0f * fit.radius));
  return picture;
}

}  // namespace mxops::preview
