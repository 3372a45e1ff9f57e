// How large a mesh is, so that the mesh targets take the small ones, which reach every op, all the
// way to triangles and files. A document's ops bound its size before it is built, and a build
// gives the size itself.
#pragma once

#include <mxops/build.h>
#include <mxops/document.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace fuzz {

// Above this many face corners, in the model and its groups together, by the bound of the ops,
// the targets parse and check a document but do not build it.
inline constexpr double max_bound_corners = 16384;
// Above this many in the build, they do not triangulate it or write it.
inline constexpr std::size_t max_mesh_corners = 2048;

struct MeshBound {
  double faces = 0;
  double corners = 0;

  MeshBound& operator+=(const MeshBound& more) {
    faces += more.faces;
    corners += more.corners;
    return *this;
  }
  MeshBound& operator*=(double copies) {
    faces *= copies;
    corners *= copies;
    return *this;
  }
};

// No more faces than these, each side a quad and each cap a polygon round the shape.
inline MeshBound shape_bound(const mxops::Shape& shape) {
  const auto at_least = [](std::uint32_t count, std::uint32_t least) {
    return static_cast<double>(std::max(count, least));
  };
  const auto round = [](double faces, double cap_corners) {
    return MeshBound{faces, 4 * faces + cap_corners};
  };
  return std::visit(
      [&](const auto& kind) -> MeshBound {
        using Kind = std::decay_t<decltype(kind)>;
        if constexpr (std::is_same_v<Kind, mxops::Box>) {
          // Six sides, twelve bevels and eight rounded corners.
          const double steps = at_least(kind.segments, 1);
          return round(6 + 12 * steps + 8 * steps * steps, 0);
        } else if constexpr (std::is_same_v<Kind, mxops::Sphere>) {
          const double steps = at_least(kind.segments, 1);
          return {8 * steps * steps, 24 * steps * steps};
        } else if constexpr (std::is_same_v<Kind, mxops::Cylinder>) {
          const double sides = at_least(kind.segments, mxops::min_round_segments);
          return round(6 * sides + 6, 4 * sides);
        } else if constexpr (std::is_same_v<Kind, mxops::Cone>) {
          const double sides = at_least(kind.segments, mxops::min_round_segments);
          return round(2 * sides + 4, 2 * sides);
        } else if constexpr (std::is_same_v<Kind, mxops::Plane>) {
          const double steps = at_least(kind.segments, 1);
          return round(steps * steps, 0);
        } else {
          const double around = at_least(kind.segments, mxops::min_round_segments);
          const double sides = at_least(kind.sides, mxops::min_round_segments);
          return round(around * sides + 2, 2 * sides);
        }
      },
      shape.kind);
}

// The faces and corners that building the document can make, from its ops with the parameters at
// their defaults; lines that are off count too. Past the library's limits a line is refused, so
// no total passes them.
inline MeshBound mesh_bound(const mxops::Document& document) {
  MeshBound model;
  std::map<std::string, MeshBound> groups;
  std::optional<std::string> open_group;
  std::optional<mxops::Lathe> open_lathe;
  double rings = 0;
  const auto target = [&]() -> MeshBound& { return open_group ? groups[*open_group] : model; };
  for (const mxops::Line& line : document.lines) {
    const mxops::Op* op = line.op();
    if (!op) continue;
    MeshBound& built = target();
    if (const auto* shape = op->as<mxops::Shape>()) {
      built += shape_bound(*shape);
    } else if (const auto* lathe = op->as<mxops::Lathe>()) {
      open_lathe = *lathe;
      rings = 0;
    } else if (op->is<mxops::Ring>()) {
      ++rings;
    } else if (op->is<mxops::End>() && open_lathe) {
      const double sides =
          open_lathe->loft
              ? 4.0
              : static_cast<double>(std::max(open_lathe->segments, mxops::min_round_segments));
      built += {sides * rings + rings + 2, 4 * (sides * rings + rings) + 2 * sides};
      open_lathe.reset();
    } else if (op->is<mxops::End>()) {
      open_group.reset();
    } else if (const auto* group = op->as<mxops::GroupOp>()) {
      // A group inside another or a lathe, or of a name defined above, is refused, and its lines
      // build where they stand.
      if (!open_group && !open_lathe && !groups.contains(group->name)) {
        open_group = group->name;
        groups[group->name] = {};
      }
    } else if (const auto* subdivide = op->as<mxops::Subdivide>()) {
      // A face of n corners becomes n quads. Past the limit a level is refused.
      for (std::uint32_t level = 0;
           level < subdivide->levels && built.corners > 0 && built.corners < mxops::max_corners;
           ++level) {
        built = {built.corners, 4 * built.corners};
      }
    } else if (const auto* slice = op->as<mxops::Slice>()) {
      built = {built.faces * slice->pieces, (built.corners + 2 * built.faces) * slice->pieces};
    } else if (op->is<mxops::Mirror>()) {
      built *= 2;
    } else if (const auto* array = op->as<mxops::Array>()) {
      built *= array->count;
    } else if (const auto* place = op->as<mxops::Place>()) {
      const auto found = groups.find(place->name);
      if (found != groups.end()) built += found->second;
    }
    built.faces = std::min<double>(built.faces, mxops::max_faces);
    built.corners = std::min<double>(built.corners, mxops::max_corners);
  }
  for (const auto& [name, group] : groups) model += group;
  return model;
}

inline std::size_t mesh_corners(const mxops::Build& build) {
  std::size_t corners = build.mesh.corners.size();
  for (const mxops::Group& group : build.groups) corners += group.mesh.corners.size();
  return corners;
}

}  // namespace fuzz
