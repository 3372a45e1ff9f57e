// The normals of a mesh, which are worked out from its faces and never stored.
#pragma once

#include <mxops/mesh.h>

#include <vector>

namespace mxops {

// Newell's sum: it points out of the face, and its length is twice the face's area.
Float3 face_normal(const Mesh& mesh, const Face& face);
std::vector<Float3> face_normals(const Mesh& mesh);

// One unit vector a position, weighted by the areas of the faces around it.
std::vector<Float3> vertex_normals(const Mesh& mesh);

// One unit vector for each of `mesh.corners`. A corner blends its own face with the faces on its
// point that lie within the smaller of the two smoothing angles.
std::vector<Float3> corner_normals(const Mesh& mesh);

}  // namespace mxops
