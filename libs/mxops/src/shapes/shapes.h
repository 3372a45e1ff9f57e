// The builders of the shapes. Each makes its shape about the origin with Y as its axis, from sizes
// that are not negative, and gives the faces the default style.
#pragma once

#include <mxops/mesh.h>
#include <mxops/op.h>

#include <cstdint>
#include <span>
#include <vector>

#include "mesh/uv.h"

namespace mxops {

struct BuiltShape {
  Mesh mesh{};
  // One a face if the shape has its own uvs. Empty if each face is mapped by the way it looks.
  std::vector<Side> face_sides{};

  void add_face(Side side, std::span<const std::uint32_t> points,
                std::span<const Float2> uvs = {}) {
    mesh.add_face(points, {}, uvs);
    face_sides.push_back(side);
  }
};

// The chamfer bevels the edges and corners, in `segments` steps. A sphere is a box rounded all the
// way.
BuiltShape rounded_box(const Float3& size, float chamfer, std::uint32_t segments);
BuiltShape tipped_box(const Float3& size, Tip tip);
BuiltShape plane_grid(float width, float depth, std::uint32_t segments);

// With a hole it is a pipe, and has no tips.
BuiltShape cylinder(float radius, float height, std::uint32_t segments, Caps caps, Arc arc,
                    float hole, Tip tip);
BuiltShape cone(float radius, float height, std::uint32_t segments, bool base_cap, Arc arc);
BuiltShape torus(float radius, float tube, std::uint32_t segments, std::uint32_t sides, Arc arc);

}  // namespace mxops
