// The faces that close a round shape of less than a full turn.
#pragma once

#include <cstdint>
#include <vector>

#include "shapes/shapes.h"

namespace mxops {

// A corner of a cut side, which lies in a half-plane through the axis.
struct ProfilePoint {
  std::uint32_t vertex = 0;
  Float2 place{};  // the distance from the axis, and the height
};

// Adds the polygon as one face if it is convex, else as triangles. Repeated vertices count once.
void add_cut_side(BuiltShape& shape, std::vector<ProfilePoint> profile, bool reversed);

// Gives every cut face the uvs of a box projection over the shape's bounds.
void cut_face_uvs(BuiltShape& shape);

}  // namespace mxops
