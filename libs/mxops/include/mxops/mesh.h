// The polygon mesh that building produces, and its materials. Y is up, and a face's corners run
// counter-clockwise seen from outside.
#pragma once

#include <mxops/maths.h>
#include <mxops/op.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mxops {

inline constexpr std::size_t max_faces = 2'097'152;
inline constexpr std::size_t max_corners = 33'554'432;  // summed over the faces
inline constexpr std::size_t max_materials = 65'536;
inline constexpr std::size_t max_regions = 65'535;
// Over all the groups of a document together, as the first two are over one mesh.
inline constexpr std::size_t max_group_faces = 2'097'152;
inline constexpr std::size_t max_group_corners = 8'388'608;

inline constexpr float default_smooth_angle = 35.0f;
inline constexpr Float4 white_tint{1.0f, 1.0f, 1.0f, 1.0f};

// What groups hold, against the two totals above.
struct GroupsHeld {
  std::uint64_t faces = 0;
  std::uint64_t corners = 0;
  bool operator==(const GroupsHeld&) const = default;
};

// A `mat` preset. The defaults are the material of a document that has none.
struct Material {
  std::string name{default_material_name};
  Colour colour{0xc8, 0xc8, 0xc8, 0xff};
  float roughness = 0.8f;
  float metallic = 0.0f;
  Cull cull = Cull::back;
  bool operator==(const Material&) const = default;
};

// What a face has besides its corners.
struct FaceStyle {
  static constexpr std::uint16_t no_region = 0xffff;

  float angle = default_smooth_angle;  // normals blend across edges flatter than this, in degrees
  std::uint16_t material = 0;          // an index into the build's materials
  std::uint16_t region = no_region;    // an index into the build's region names
  bool operator==(const FaceStyle&) const = default;
};

// One polygon: a run of its mesh's corner lists.
struct Face : FaceStyle {
  std::uint32_t first = 0;
  std::uint32_t count = 0;

  std::uint32_t end() const { return first + count; }
  // The corners after and before `corner`, going round. All three index the mesh's corner lists.
  std::uint32_t next(std::uint32_t corner) const {
    return corner + 1 == end() ? first : corner + 1;
  }
  std::uint32_t previous(std::uint32_t corner) const {
    return (corner == first ? end() : corner) - 1;
  }
  bool operator==(const Face&) const = default;
};

// The corners of all faces lie in flat lists, face after face with no gaps. add_face and append
// keep that so; positions, styles and the values in the lists may be changed directly.
struct Mesh {
  std::vector<Float3> positions;
  std::vector<Face> faces;
  std::vector<std::uint32_t> corners;  // indices into `positions`
  std::vector<Float4> tints;           // colour multipliers: one a corner, or none when all white
  // Places within the face's region, 0 to 1 across and down: one a corner, or none when all are
  // (0, 0). Those of a face without a region mean nothing.
  std::vector<Float2> uvs;

  // Returns the new point's index.
  std::uint32_t add_position(const Float3& position);
  // Each of the last two is empty or has one entry a corner. None may point into this mesh.
  void add_face(std::span<const std::uint32_t> points, FaceStyle style = {},
                std::span<const Float2> face_uvs = {}, std::span<const Float4> face_tints = {});
  // Adds the points and faces of another mesh after this one's.
  void append(const Mesh& other);

  std::span<const std::uint32_t> corners_of(const Face& face) const {
    return std::span(corners).subspan(face.first, face.count);
  }
  // Empty when the mesh has none.
  std::span<const Float4> tints_of(const Face& face) const;
  std::span<const Float2> uvs_of(const Face& face) const;
  // One entry a corner, to write to.
  std::span<Float2> edit_uvs(const Face& face);

  // These take an index into the corner lists, from `face.first` to below `face.end()`.
  const Float3& position_at(std::size_t corner) const { return positions[corners[corner]]; }
  Float4 tint_at(std::size_t corner) const { return tints.empty() ? white_tint : tints[corner]; }
  Float2 uv_at(std::size_t corner) const { return uvs.empty() ? Float2{} : uvs[corner]; }
  // Multiplies the corner's tint by `colour`.
  void tint_corner(std::size_t corner, const Float4& colour);

  // Turns a face over: its corners, tints and uvs run the other way.
  void reverse(const Face& face);
  void reverse_all();
  // Moves every point, and turns the faces over if the transform mirrors.
  void transform(const Transform& by);

  // Of a fan over each face, whichever sides its material draws.
  std::size_t triangle_count() const {
    std::size_t count = 0;
    for (const Face& face : faces) count += std::max(face.count, 2u) - 2;
    return count;
  }

  // Over all positions, used or not.
  std::optional<Bounds> bounds() const { return bounds_of(positions); }

  // Merges equal positions, drops repeated corners and the faces left with fewer than three, and
  // compacts. Returns the former index of each face that is left.
  std::vector<std::uint32_t> weld();
  // Drops unused positions and numbers the rest in order of first use.
  void compact();

  // The deformers work along an axis, over the bounds and about their centre line.
  // Cuts the faces into even slabs. False, with nothing changed, if that passes `max_corners`.
  [[nodiscard]] bool slice(Axis axis, std::uint32_t pieces);
  // Scales across the axis, by `from` at the low end to `to` at the high end.
  void taper(Axis axis, float from, float to);
  // Turns about the axis, by 0 at the low end to `degrees` at the high end.
  void twist(Axis axis, float degrees);
  // Lays the length along an arc that curves toward another axis. The low end stays.
  void bend(Axis axis, float degrees, Axis toward);

  bool operator==(const Mesh&) const = default;
};

// One level of Catmull-Clark: a face of n corners becomes n quads, and open edges keep their rim.
Mesh subdivide(const Mesh& mesh);

}  // namespace mxops
