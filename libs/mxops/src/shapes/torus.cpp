/*
 * Builds the torus as a grid of quads around a ring of tube sections, then closes both ends if the
 * arc is partial. The vertices lie section by section, and the quads and the discs work out their
 * indices from that order, so these steps must change together. Each face is turned as it is
 * added, so no later step has to judge the mesh as a whole.
 */
#include <mxops/normals.h>

#include <numeric>

#include "shapes/cut_sides.h"
#include "shapes/sweep.h"

namespace mxops {
namespace {

void add_vertices(Mesh& mesh, const Round& ring, const Round& section, float radius, float tube) {
  for (std::uint32_t i = 0; i < ring.corner_count(); ++i) {
    const SinCos along = ring.direction(i);
    for (std::uint32_t m = 0; m < section.segments; ++m) {
      const SinCos around = section.direction(m);
      const float reach = around.cos * tube + radius;
      mesh.add_position(positive_zeros({along.cos * reach, around.sin * tube, reach * along.sin}));
    }
  }
}

// The factor 0.25 takes the mean of four corners, so the face must be a quad.
void face_away_from(Mesh& mesh, const Face& quad, const Float3& point) {
  Float3 sum{};
  for (const std::uint32_t corner : mesh.corners_of(quad)) sum += mesh.positions[corner];
  if (dot(face_normal(mesh, quad), sum * 0.25f - point) < 0.0f) mesh.reverse(quad);
}

void add_quads(BuiltShape& shape, const Round& ring, const Round& section, float radius) {
  // With 6 sides, corner 2 of section 3 is vertex 20. On a full turn the step past the last
  // section wraps to section 0. The uvs below do not wrap, so the quads at the seam end at u 0 and
  // not at 1.
  const auto vertex = [&](std::uint32_t i, std::uint32_t m) {
    // A round has at least three segments, whether it was parsed or read.
    // NOLINTNEXTLINE(clang-analyzer-core.DivideZero)
    return i % ring.corner_count() * section.segments + m % section.segments;
  };
  const auto uv = [&](std::uint32_t i, std::uint32_t m) { return Float2{ring.u(i), section.u(m)}; };
  for (std::uint32_t i = 0; i < ring.segments; ++i) {
    const SinCos along = ring.direction(i);
    for (std::uint32_t m = 0; m < section.segments; ++m) {
      shape.add_face(
          Side::around,
          std::array{vertex(i, m), vertex(i, m + 1), vertex(i + 1, m + 1), vertex(i + 1, m)},
          std::array{uv(i, m), uv(i, m + 1), uv(i + 1, m + 1), uv(i + 1, m)});
      face_away_from(shape.mesh, shape.mesh.faces.back(),
                     {radius * along.cos, 0.0f, radius * along.sin});
    }
  }
}

// Closes the tube at the arc's start or at its end.
void add_disc(BuiltShape& shape, const Round& ring, const Round& section, bool at_end) {
  std::vector<std::uint32_t> points(section.segments);
  std::iota(points.begin(), points.end(), at_end ? ring.segments * section.segments : 0);
  shape.add_face(Side::cut, points);
  const Face& disc = shape.mesh.faces.back();
  const auto [sin, cos] = sin_cos_deg(at_end ? ring.from + ring.span : ring.from);
  // The vector points the way the angle grows. The disc at the end must look that way, and the one
  // at the start against it.
  const bool looks_onward = dot(face_normal(shape.mesh, disc), {-sin, 0.0f, cos}) > 0.0f;
  if (looks_onward != at_end) shape.mesh.reverse(disc);
}

}  // namespace

BuiltShape torus(float radius, float tube, std::uint32_t segments, std::uint32_t sides, Arc arc) {
  // Round itself only raises 0 steps to 1, too few for a tube.
  const Round ring(std::max(segments, min_round_segments), arc);
  const Round section(std::max(sides, min_round_segments), Arc{});
  BuiltShape shape;
  add_vertices(shape.mesh, ring, section, radius, tube);
  add_quads(shape, ring, section, radius);
  if (ring.partial()) {
    add_disc(shape, ring, section, false);
    add_disc(shape, ring, section, true);
    cut_face_uvs(shape);
  }
  return shape;
}

}  // namespace mxops
