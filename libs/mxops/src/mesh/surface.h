// The ops that work on a surface as it stands: paint multiplies the tints of its corners, and the
// others move its points.
#pragma once

#include <mxops/mesh.h>
#include <mxops/op.h>

namespace mxops {

void paint(Mesh& mesh, const Tint& op);
void paint(Mesh& mesh, const Gradient& op);
void paint(Mesh& mesh, const Facing& op);

void displace(Mesh& mesh, const Noise& op);
void displace(Mesh& mesh, const Jitter& op);
void displace(Mesh& mesh, const Inflate& op);

}  // namespace mxops
