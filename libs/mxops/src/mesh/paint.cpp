/*
 * Tints the corners of a mesh with one flat colour, by position along a direction, or by the way
 * the surface faces. The colour found for a corner goes through tint_corner, which multiplies it
 * into the tint already there, so successive paints build on one another.
 */
#include <mxops/normals.h>

#include <limits>

#include "mesh/surface.h"

namespace mxops {
namespace {

constexpr float least_gradient_run = 1e-12f;

Float3 direction_of(const Gradient& op) {
  if (const auto* vector = std::get_if<Float3>(&op.direction)) return normalised(*vector);
  Float3 unit{};
  unit[index_of(std::get<Axis>(op.direction))] = 1.0f;
  return unit;
}

GradientRange extent_along(std::span<const Float3> positions, const Float3& direction) {
  // Starts inside out, so that the first position sets both ends.
  GradientRange extent{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
  for (const Float3& position : positions) {
    const float along = dot(position, direction);
    if (along < extent.from) extent.from = along;
    if (along > extent.to) extent.to = along;
  }
  return extent;
}

// Whole powers are multiplied out; the others take the series of `power`.
float raised(float base, float exponent) {
  // Exponent 0 counts as whole and gives 1 even for base 0, which `power` would return as 0. The
  // upper limit also bounds the loop.
  const bool whole =
      exponent >= 0.0f && exponent <= max_falloff && exponent == std::trunc(exponent);
  if (!whole) return static_cast<float>(power(base, exponent));
  float product = 1.0f;
  for (int i = static_cast<int>(exponent); i > 0; --i) product *= base;
  return product;
}

}  // namespace

void paint(Mesh& mesh, const Tint& op) {
  const Float4 colour = unit_colour(op.colour);
  for (std::size_t corner = 0; corner < mesh.corners.size(); ++corner)
    mesh.tint_corner(corner, colour);
}

void paint(Mesh& mesh, const Gradient& op) {
  const Float3 direction = direction_of(op);
  const GradientRange range = op.range ? *op.range : extent_along(mesh.positions, direction);
  // May be negative, which reverses the gradient: from 2 to 0 the run is -2, and a corner at 0.5
  // gets t = -1.5 / -2 = 0.75.
  const float run = range.to - range.from;
  const Float4 from = unit_colour(op.from);
  const Float4 to = unit_colour(op.to);
  for (std::size_t corner = 0; corner < mesh.corners.size(); ++corner) {
    const float along = dot(mesh.position_at(corner), direction) - range.from;
    // Without a usable run, as when the mesh is flat across the direction, all corners take the
    // `from` colour instead of dividing by about zero.
    const float t = std::abs(run) > least_gradient_run ? clamp_unit(along / run) : 0.0f;
    mesh.tint_corner(corner, blend(from, to, t));
  }
}

void paint(Mesh& mesh, const Facing& op) {
  const Float3 direction = normalised(op.direction);
  const std::vector<Float3> normals = corner_normals(mesh);
  const Float4 away = unit_colour(op.away);
  const Float4 toward = unit_colour(op.colour);
  for (std::size_t corner = 0; corner < normals.size(); ++corner) {
    // Maps the cosine from -1 to 1 onto 0 to 1, so a surface seen side-on gets 0.5, and a falloff
    // of 2 lowers that to 0.25. The clamp catches rounding beyond the ends.
    const float t = clamp_unit((dot(normals[corner], direction) + 1.0f) * 0.5f);
    mesh.tint_corner(corner, blend(away, toward, raised(t, op.falloff)));
  }
}

}  // namespace mxops
