// Mapping faces into texture regions by the side of a shape that they are on.
#pragma once

#include <mxops/mesh.h>
#include <mxops/op.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace mxops {

enum class Side : std::uint8_t {
  top,
  bottom,
  front,
  back,
  left,
  right,
  around,  // the curved side of a round shape
  cut,     // what closes a partial one
};
inline constexpr std::size_t side_count = 8;

// A uv map with its names resolved.
struct SideRegions {
  std::array<std::uint16_t, side_count> regions{};  // by side; or FaceStyle::no_region
  std::uint8_t turn = 0;

  std::uint16_t operator[](Side side) const { return regions[static_cast<std::size_t>(side)]; }
};

namespace uv {

// The last part that covers the side, else the map's own region, else null.
const std::string* region_for(const UvMap& map, Side side);

// `part / whole`, or 0 when the whole is too small to measure.
float fraction(float part, float whole);

// The side of a box that looks most nearly along `normal`. Ties go to Y, then to Z.
Side box_side(const Float3& normal);

// Gives the face the uvs of its corners as seen from that side of the bounds.
void box_project(Mesh& mesh, const Face& face, Side view, const Bounds& bounds);

// Gives the face the region of its side, or none, and turns the uvs that it has.
void assign_region(Mesh& mesh, Face& face, Side side, const SideRegions& regions);

// Maps the faces over the mesh's bounds. Those on a side without a region stay as they are.
void project(Mesh& mesh, Projection projection, Axis axis, const SideRegions& regions);

}  // namespace uv
}  // namespace mxops
