/*
 * Merges positions that are equal bit for bit, then drops the corners and faces that collapse as a
 * result and the points that no corner uses. Corners, tints and uvs are parallel lists and are
 * packed in place in one pass, so they are cut to length after the last face.
 */
#include <mxops/mesh.h>

#include "mesh/hash_index.h"

namespace mxops {
namespace {

// Points every corner at the first of the positions equal to its own.
void merge_equal_positions(Mesh& mesh) {
  HashIndex index(mesh.positions.size());
  std::vector<std::uint32_t> first_equal(mesh.positions.size());
  const auto key_of = [&](std::uint32_t point) { return bits_of(mesh.positions[point]); };
  for (std::uint32_t point = 0; point < mesh.positions.size(); ++point) {
    // 0 and -0 differ in bits, so this has to come before the key is taken.
    mesh.positions[point] = positive_zeros(mesh.positions[point]);
    first_equal[point] = index.find_or_add(key_of(point), point, key_of);
  }
  for (std::uint32_t& point : mesh.corners) point = first_equal[point];
}

// Moves the corners of `face` down to start at `first`, keeping the first of each run on one point.
Face without_repeats(Mesh& mesh, const Face& face, std::uint32_t first) {
  // `first` must not lie past `face.first`, or unread corners would be overwritten. Points 7 7 8 9
  // 7 end up as 7 8 9.
  std::uint32_t end = first;
  for (std::uint32_t corner = face.first; corner < face.end(); ++corner) {
    if (end > first && mesh.corners[end - 1] == mesh.corners[corner]) continue;
    mesh.corners[end] = mesh.corners[corner];
    if (!mesh.tints.empty()) mesh.tints[end] = mesh.tints[corner];
    if (!mesh.uvs.empty()) mesh.uvs[end] = mesh.uvs[corner];
    ++end;
  }
  while (end > first + 1 && mesh.corners[end - 1] == mesh.corners[first]) --end;
  return {face, first, end - first};
}

}  // namespace

// Returns, for each face left, its index before the weld.
std::vector<std::uint32_t> Mesh::weld() {
  merge_equal_positions(*this);

  std::vector<std::uint32_t> kept;
  std::uint32_t corner_count = 0;
  for (std::uint32_t index = 0; index < faces.size(); ++index) {
    const Face face = without_repeats(*this, faces[index], corner_count);
    // The next face then writes over the corners of this one, as `corner_count` has not moved.
    if (face.count < 3) continue;
    faces[kept.size()] = face;
    kept.push_back(index);
    corner_count = face.end();
  }
  faces.resize(kept.size());
  corners.resize(corner_count);
  if (!tints.empty()) tints.resize(corner_count);
  if (!uvs.empty()) uvs.resize(corner_count);

  compact();
  return kept;
}

void Mesh::compact() {
  const std::vector<Float3> old = std::exchange(positions, {});
  std::vector<std::uint32_t> renumbered(old.size(), no_index);
  // Points are numbered anew in the order in which the corners first use them.
  for (std::uint32_t& point : corners) {
    if (renumbered[point] == no_index) renumbered[point] = add_position(old[point]);
    point = renumbered[point];
  }
}

}  // namespace mxops
