/*
 * Builds and edits a mesh kept in flat lists. A face is a run of corners, a corner holds the
 * number of a position, and uvs and tints are either empty or run parallel to the corners.
 * Whatever adds, reverses or joins faces must keep those lists in step, which extend and run_of do
 * for the optional ones.
 */
#include <mxops/mesh.h>

#include <algorithm>

namespace mxops {
namespace {

// Extends an optional per-corner list from `before` corners to `after`. It stays empty for as long
// as no corner has a value.
template <class T>
void extend(std::vector<T>& list, std::size_t before, std::size_t after, std::span<const T> values,
            const T& absent) {
  if (!values.empty()) {
    // Fills in for earlier corners that had no value: if the first uvs come with a face that
    // starts at corner 8, eight absent values go in before them.
    list.resize(before, absent);
    list.insert(list.end(), values.begin(), values.end());
  } else if (!list.empty()) {
    list.resize(after, absent);
  }
}

template <class T>
std::span<T> run_of(std::span<T> list, const Face& face) {
  // An absent list has no run to cut, and a subspan past its end would be undefined.
  return list.empty() ? list : list.subspan(face.first, face.count);
}

}  // namespace

std::uint32_t Mesh::add_position(const Float3& position) {
  positions.push_back(position);
  return static_cast<std::uint32_t>(positions.size() - 1);
}

// The spans must not point into this mesh's own lists, which may move as they grow. A list of
// values needs one for each point.
void Mesh::add_face(std::span<const std::uint32_t> points, FaceStyle style,
                    std::span<const Float2> face_uvs, std::span<const Float4> face_tints) {
  const Face face{style, static_cast<std::uint32_t>(corners.size()),
                  static_cast<std::uint32_t>(points.size())};
  faces.push_back(face);
  corners.insert(corners.end(), points.begin(), points.end());
  extend(uvs, face.first, face.end(), face_uvs, Float2{});
  extend(tints, face.first, face.end(), face_tints, white_tint);
}

void Mesh::append(const Mesh& other) {
  // Both counts are taken before anything is added, as they are the offsets for the other mesh:
  // after 8 positions and 24 corners, its point 3 becomes 11 and its face at corner 0 starts at
  // 24.
  const auto first_point = static_cast<std::uint32_t>(positions.size());
  const auto first_corner = static_cast<std::uint32_t>(corners.size());
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  for (Face face : other.faces) {
    face.first += first_corner;
    faces.push_back(face);
  }
  for (const std::uint32_t point : other.corners) corners.push_back(point + first_point);
  extend<Float2>(uvs, first_corner, corners.size(), other.uvs, {});
  extend<Float4>(tints, first_corner, corners.size(), other.tints, white_tint);
}

std::span<const Float4> Mesh::tints_of(const Face& face) const {
  return run_of(std::span(tints), face);
}

std::span<const Float2> Mesh::uvs_of(const Face& face) const {
  return run_of(std::span(uvs), face);
}

std::span<Float2> Mesh::edit_uvs(const Face& face) {
  // Gives a mesh without uvs a zeroed list first, so the span covers the whole face.
  uvs.resize(corners.size());
  return run_of(std::span(uvs), face);
}

void Mesh::tint_corner(std::size_t corner, const Float4& colour) {
  if (tints.empty()) tints.resize(corners.size(), white_tint);
  tints[corner] = tints[corner] * colour;
}

// Tints and uvs turn round with the corners, so each value stays with its own point.
void Mesh::reverse(const Face& face) {
  std::ranges::reverse(run_of(std::span(corners), face));
  std::ranges::reverse(run_of(std::span(tints), face));
  std::ranges::reverse(run_of(std::span(uvs), face));
}

void Mesh::reverse_all() {
  for (const Face& face : faces) reverse(face);
}

void Mesh::transform(const Transform& by) {
  for (Float3& position : positions) position = by(position);
  // A mirroring scale flips the winding, and the faces would look inward if their corners were not
  // reversed.
  if (mirrors(by.scale)) reverse_all();
}

}  // namespace mxops
