/*
 * Turns the faces of a mesh into an indexed triangle list in which equal corners share a vertex.
 * `build` takes each face once for each side that its material shows, fans that side into
 * triangles and finds or adds a vertex per corner. After the last face, the gathered corners are
 * spread over the separate output lists. Given atlas rectangles, it moves uvs from their region
 * into the atlas, and a region missing from the atlas counts as none.
 */
#include <mxops/normals.h>
#include <mxops/triangles.h>

#include <algorithm>

#include "mesh/hash_index.h"

namespace mxops {
namespace {

using Rects = std::optional<std::span<const RegionRect>>;

// Everything that two corners must agree in, bit for bit, to share a vertex.
struct Corner {
  std::uint32_t point;
  Float3 normal;
  Float4 tint;
  Float2 uv;
  std::uint32_t material;
  std::int32_t region;

  // The fields make up 12 words of 4 bytes without gaps, as `bit_cast` demands, so a new field
  // needs a larger count here. Comparing bits also tells 0 from -0.
  auto key() const { return std::bit_cast<std::array<std::uint32_t, 12>>(*this); }
};

class Triangulator {
 public:
  Triangulator(const Mesh& mesh, std::span<const Material> materials, Rects rects)
      : mesh_(mesh),
        materials_(materials),
        rects_(rects),
        normals_(corner_normals(mesh)),
        first_vertex_(mesh.positions.size(), no_index) {}

  // Moves the result out, so a triangulator is good for one build; the `&&` makes callers use a
  // temporary or an explicit move.
  Triangles build() && {
    reserve();
    for (const Face& face : mesh_.faces) {
      const Cull cull = material(face.material).cull;
      // Culling the front leaves the back, and the other way round. With neither culled, the face
      // is written twice with opposite windings.
      if (cull != Cull::front) add_side(face, false);
      if (cull != Cull::back) add_side(face, true);
    }
    write_vertices();
    return std::move(out_);
  }

 private:
  const Material& material(std::size_t index) const {
    // A face may name a material that is not in the list, and then gets the default one.
    return index < materials_.size() ? materials_[index] : default_material_;
  }

  void reserve() {
    std::size_t triangles = 0;
    for (const Face& face : mesh_.faces) {
      const std::size_t sides = material(face.material).cull == Cull::none ? 2 : 1;
      // A face of n corners makes n - 2 triangles: 5 give 3, or 6 with both sides. Raising the
      // count to 2 first keeps the unsigned subtraction from wrapping.
      triangles += sides * (std::max(face.count, 2u) - 2);
    }
    out_.indices.reserve(3 * triangles);
    out_.materials.reserve(triangles);
    out_.regions.reserve(triangles);
    // One vertex per point is the smooth case; hard edges and second sides make the list grow
    // further.
    vertices_.reserve(mesh_.positions.size());
  }

  std::int32_t region_of(const Face& face) const {
    if (face.region == FaceStyle::no_region) return uv::NO_REGION;
    // Without rectangles the region is kept as it is. With them it must be in range and present,
    // which is what lets `uv_of` index the list unchecked.
    const bool placed = !rects_ || (face.region < rects_->size() && (*rects_)[face.region].present);
    return placed ? face.region : uv::NO_REGION;
  }

  Float2 uv_of(std::uint32_t corner, std::int32_t region) const {
    // Corners without a region get equal uvs, so that unused ones in the mesh don't split
    // vertices.
    if (region == uv::NO_REGION) return {};
    const Float2 place = mesh_.uv_at(corner);
    if (!rects_) return place;
    const RegionRect& rect = (*rects_)[static_cast<std::size_t>(region)];
    return {blend(rect.left, rect.right, place[0]), blend(rect.top, rect.bottom, place[1])};
  }

  // On a smooth surface a point has one vertex, so only its further ones are hashed.
  std::uint32_t vertex_for(const Corner& corner) {
    const auto fresh = static_cast<std::uint32_t>(vertices_.size());
    const auto key_of = [&](std::uint32_t vertex) { return vertices_[vertex].key(); };
    std::uint32_t& first = first_vertex_[corner.point];
    if (first == no_index) {
      first = fresh;
    } else if (key_of(first) == corner.key()) {
      return first;
    } else if (const auto found = further_vertices_.find_or_add(corner.key(), fresh, key_of);
               found != fresh) {
      return found;
    }
    // The branches that get here have already recorded `fresh` as the number of this corner, so it
    // must be pushed now to stand at that place.
    vertices_.push_back(corner);
    return fresh;
  }

  void add_side(const Face& face, bool flipped) {
    const std::int32_t region = region_of(face);
    std::uint32_t hub = 0;
    std::uint32_t previous = 0;
    for (std::uint32_t corner = face.first; corner < face.end(); ++corner) {
      // Subtracting, unlike negating, leaves a zero positive.
      const Float3 normal = flipped ? Float3{} - normals_[corner] : normals_[corner];
      const std::uint32_t vertex = vertex_for({mesh_.corners[corner], normal, mesh_.tint_at(corner),
                                               uv_of(corner, region), face.material, region});
      if (corner == face.first) hub = vertex;
      // From the third corner on, each closes a triangle with the first and the one before.
      // Corners a b c d give a b c and a c d, or flipped a c b and a d c.
      if (corner >= face.first + 2) {
        out_.indices.push_back(hub);
        out_.indices.push_back(flipped ? vertex : previous);
        out_.indices.push_back(flipped ? previous : vertex);
        out_.materials.push_back(face.material);
        out_.regions.push_back(region);
      }
      previous = vertex;
    }
  }

  template <class T, class Get>
  void fill(std::vector<T>& list, Get get) const {
    list.reserve(vertices_.size());
    for (const Corner& vertex : vertices_) list.push_back(get(vertex));
  }

  void write_vertices() {
    // Each vertex has its own copy of the normal by now, so this must stay after the last
    // `add_side`.
    normals_ = std::vector<Float3>();  // makes room
    fill(out_.positions, [&](const Corner& v) { return mesh_.positions[v.point]; });
    fill(out_.normals, [](const Corner& v) { return v.normal; });
    // The material is part of the key, so a vertex has one colour whichever of its faces is drawn.
    fill(out_.colours,
         [&](const Corner& v) { return unit_colour(material(v.material).colour) * v.tint; });
    fill(out_.tints, [](const Corner& v) { return v.tint; });
    fill(out_.surface, [&](const Corner& v) {
      return Float2{material(v.material).roughness, material(v.material).metallic};
    });
    fill(out_.uvs, [](const Corner& v) { return v.uv; });
    fill(out_.sources, [](const Corner& v) { return v.point; });
  }

  // The mesh, materials and rectangles belong to the caller and must outlive the triangulator.
  const Mesh& mesh_;
  std::span<const Material> materials_;
  const Material default_material_{};
  Rects rects_;
  std::vector<Float3> normals_;
  std::vector<Corner> vertices_;
  std::vector<std::uint32_t> first_vertex_;  // by point
  // Holds the second and later vertices of the points, numbered as in `vertices_`.
  HashIndex further_vertices_;
  Triangles out_;
};

}  // namespace

bool Triangles::shows_regions() const {
  return std::ranges::any_of(regions, [](std::int32_t region) { return region != uv::NO_REGION; });
}

Triangles triangulate(const Mesh& mesh, std::span<const Material> materials, Rects rects) {
  return Triangulator(mesh, materials, rects).build();
}

}  // namespace mxops
