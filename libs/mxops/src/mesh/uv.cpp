/*
 * Gives faces texture coordinates by where their corners lie in the bounds of the mesh, and a
 * region by the way they look. `project` uses each face's normal to choose a side, skips the face
 * if that side has no region, and then either wraps it around an axis or views it flat. The last
 * step sets the region and turns the uvs, so the uvs have to be written first. The box helpers can
 * also be called on their own for a face whose side is already known.
 */
#include "mesh/uv.h"

#include <mxops/normals.h>

#include <algorithm>

namespace mxops::uv {
namespace {

// A flat mesh has no extent along one axis. Extents up to this count as zero, so that `fraction`
// does not divide by them.
constexpr float least_extent = 1e-12f;
// A face that looks more nearly along the axis than this is an end of a cylinder map.
constexpr float cos_45_degrees = 0.70710677f;

// The box sides at the ends of x, y and z.
constexpr std::array positive_sides{Side::right, Side::top, Side::front};
constexpr std::array negative_sides{Side::left, Side::bottom, Side::back};

// `sides` takes the four upright box sides and the curved one. A part for a single side is matched
// by number, so those values of `UvPart` must stay equal to the ones of `Side`.
bool covers(UvPart part, Side side) {
  const bool is_end = side == Side::top || side == Side::bottom;
  switch (part) {
    case UvPart::ends: return is_end;
    case UvPart::sides: return !is_end && side != Side::cut;
    case UvPart::cut: return side == Side::cut;
    default: return static_cast<int>(part) == static_cast<int>(side);  // the six box sides
  }
}

// Each side shows the whole region upright from outside; the top has its far edge up.
Float2 seen_from(Side view, const Float3& within_bounds) {
  const auto [x, y, z] = within_bounds;
  switch (view) {
    case Side::top: return {x, z};
    case Side::bottom: return {x, 1.0f - z};
    case Side::front: return {x, 1.0f - y};
    case Side::back: return {1.0f - x, 1.0f - y};
    case Side::left: return {z, 1.0f - y};
    default: return {1.0f - z, 1.0f - y};
  }
}

// Each case is the first one applied that many times: {0.25, 0} becomes {0, 0.75}, then {0.75, 1},
// then {1, 0.25}.
Float2 turned(const Float2& uv, std::uint8_t quarters) {
  const auto [u, v] = uv;
  switch (quarters) {
    case 1: return {v, 1.0f - u};
    case 2: return {1.0f - u, 1.0f - v};
    case 3: return {1.0f - v, u};
    default: return uv;
  }
}

// The angle starts where that of a round shape laid along the same axis does.
float turn_about(Axis axis, const Float3& offset) {
  const auto [x, y, z] = offset;
  switch (axis) {
    case Axis::x: return turn_of(y, z);
    case Axis::y: return turn_of(z, x);
    default: return turn_of(y, -x);
  }
}

void wrap_around(Mesh& mesh, const Face& face, Axis axis, const Bounds& bounds) {
  const std::size_t along = index_of(axis);
  const std::span<Float2> uvs = mesh.edit_uvs(face);
  float least = 1.0f;
  float greatest = 0.0f;
  for (std::uint32_t i = 0; i < face.count; ++i) {
    const Float3& position = mesh.position_at(face.first + i);
    const float u = 1.0f - turn_about(axis, position - bounds.centre());
    // A turn of 0 gives u 1, which is put at 0 so that the seam has one value before the spread is
    // measured.
    uvs[i] = {u == 1.0f ? 0.0f : u,
              1.0f - fraction(position[along] - bounds.min[along], bounds.size()[along])};
    least = std::min(least, uvs[i][0]);
    greatest = std::max(greatest, uvs[i][0]);
  }
  // A face across the seam runs on past 1 rather than back over the whole region.
  if (greatest - least <= 0.5f) return;
  // Corners at 0.9 and 0.1 spread by 0.8, so 0.1 becomes 1.1 and the face covers 0.2 of the width
  // instead of 0.8.
  for (Float2& uv : uvs) {
    if (uv[0] < 0.5f) uv[0] += 1.0f;
  }
}

struct Sighting {
  Side side;  // chooses the region
  Side view;  // chooses the uvs
};

// Planar gives all faces one side whatever their normal. In the cylinder case an end face takes
// its region from top or bottom but its uvs from the box side at that end of the axis, since the
// axis need not be y.
Sighting sight(Projection projection, Axis axis, const Float3& normal) {
  const std::size_t along = index_of(axis);
  if (projection == Projection::planar) return {positive_sides[along], positive_sides[along]};
  if (projection == Projection::box) return {box_side(normal), box_side(normal)};
  if (normal[along] > cos_45_degrees) return {Side::top, positive_sides[along]};
  if (normal[along] < -cos_45_degrees) return {Side::bottom, negative_sides[along]};
  return {Side::around, Side::around};
}

}  // namespace

const std::string* region_for(const UvMap& map, Side side) {
  // Searching from the back lets a later part override an earlier one. The result points into
  // `map`, so it must not outlive it.
  for (auto entry = map.parts.rbegin(); entry != map.parts.rend(); ++entry) {
    if (covers(entry->part, side)) return &entry->region;
  }
  return map.region ? &*map.region : nullptr;
}

float fraction(float part, float whole) {
  return std::abs(whole) > least_extent ? part / whole : 0.0f;
}

Side box_side(const Float3& normal) {
  const Float3 size{std::abs(normal[0]), std::abs(normal[1]), std::abs(normal[2])};
  // {0.5, 0.5, -0.2} gives y and so the top; {0.5, 0, -0.5} gives z and, by its sign, the back. A
  // zero normal ends up at the top.
  const std::size_t axis = size[1] >= size[0] && size[1] >= size[2] ? 1
                           : size[2] >= size[0]                     ? 2
                                                                    : 0;
  return normal[axis] >= 0.0f ? positive_sides[axis] : negative_sides[axis];
}

void box_project(Mesh& mesh, const Face& face, Side view, const Bounds& bounds) {
  const Float3 size = bounds.size();
  const std::span<Float2> uvs = mesh.edit_uvs(face);
  for (std::uint32_t i = 0; i < face.count; ++i) {
    const Float3 p = mesh.position_at(face.first + i) - bounds.min;
    uvs[i] = seen_from(view,
                       {fraction(p[0], size[0]), fraction(p[1], size[1]), fraction(p[2], size[2])});
  }
}

void assign_region(Mesh& mesh, Face& face, Side side, const SideRegions& regions) {
  face.region = regions[side];
  // Turns the uvs in place, so a second call would turn them again.
  for (Float2& uv : mesh.edit_uvs(face)) uv = turned(uv, regions.turn);
}

void project(Mesh& mesh, Projection projection, Axis axis, const SideRegions& regions) {
  const std::optional<Bounds> bounds = mesh.bounds();
  if (!bounds) return;
  for (Face& face : mesh.faces) {
    const auto [side, view] = sight(projection, axis, normalised(face_normal(mesh, face)));
    // Tested before any uv is written, which leaves the face's old region and uvs whole.
    if (regions[side] == FaceStyle::no_region) continue;
    if (view == Side::around) {
      wrap_around(mesh, face, axis, *bounds);
    } else {
      box_project(mesh, face, view, *bounds);
    }
    assign_region(mesh, face, side, regions);
  }
}

}  // namespace mxops::uv
