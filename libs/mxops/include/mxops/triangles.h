// A mesh as the indexed triangles that a game or a viewer draws.
#pragma once

#include <mxops/atlas.h>
#include <mxops/mesh.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace mxops {

namespace uv {
inline constexpr std::int32_t NO_REGION = -1;
}

struct Triangles {
  // One entry a vertex.
  std::vector<Float3> positions;
  std::vector<Float3> normals;
  std::vector<Float4> colours;  // the material's colour times the tint, sRGB encoded
  std::vector<Float4> tints;
  std::vector<Float2> surface;  // roughness, metallic
  std::vector<Float2> uvs;      // (0, 0) where no region shows

  std::vector<std::uint32_t> indices;  // three a triangle, counter-clockwise from the drawn side

  // One entry a triangle.
  std::vector<std::uint16_t> materials;
  std::vector<std::int32_t> regions;  // or uv::NO_REGION

  std::vector<std::uint32_t> sources;  // for each vertex, the mesh position it was made from

  std::size_t vertex_count() const { return positions.size(); }
  std::size_t triangle_count() const { return indices.size() / 3; }
  bool shows_regions() const;
  bool operator==(const Triangles&) const = default;
};

// Fans each face into triangles, once for each side that its material draws. Corners share a
// vertex where everything about them agrees. A material index past the list is the default
// material. With `rects`, indexed like the region names, uvs are places in the whole atlas and a
// region that the atlas lacks becomes none; without, they stay places within their region.
Triangles triangulate(const Mesh& mesh, std::span<const Material> materials,
                      std::optional<std::span<const RegionRect>> rects = std::nullopt);

}  // namespace mxops
