// How large a built mesh is, so that the mesh targets triangulate and write the small ones, which
// reach every op, and only build the large ones.
#pragma once

#include <mxops/build.h>

#include <cstddef>

namespace fuzz {

// Above this many face corners, in the model and its groups together, a build is not taken further.
inline constexpr std::size_t max_mesh_corners = 4096;

inline std::size_t mesh_corners(const mxops::Build& build) {
  std::size_t corners = build.mesh.corners.size();
  for (const mxops::Group& group : build.groups) corners += group.mesh.corners.size();
  return corners;
}

}  // namespace fuzz
