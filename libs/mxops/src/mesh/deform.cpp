// The deformers that only move points: taper, twist and bend.
#include <mxops/mesh.h>

#include <numbers>

namespace mxops {
namespace {

// A mesh's extent along an axis, and the two axes across it.
struct Spine {
  // The cross axes follow cyclically, so along 1 gives 2 and 0. This keeps the sense of a twist
  // the same for each axis. The extent is stored once, because the deformers change the points it
  // came from.
  Spine(const Bounds& bounds, Axis axis)
      : along(index_of(axis)),
        first((along + 1) % 3),
        second((along + 2) % 3),
        low(bounds.min[along]),
        length(bounds.size()[along]),
        centre(bounds.centre()) {}

  // A mesh that is flat along the axis counts as being at its start.
  float fraction(const Float3& p) const { return length > 0.0f ? (p[along] - low) / length : 0.0f; }

  std::size_t along;
  std::size_t first;
  std::size_t second;
  float low;
  float length;
  Float3 centre;
};

}  // namespace

void Mesh::taper(Axis axis, float from, float to) {
  // An empty mesh has no bounds to dereference.
  if (positions.empty()) return;
  const Spine spine(*bounds(), axis);
  for (Float3& p : positions) {
    const float factor = blend(from, to, spine.fraction(p));
    for (const std::size_t across : {spine.first, spine.second}) {
      p[across] = blend(spine.centre[across], p[across], factor);
    }
    p = positive_zeros(p);
  }
}

void Mesh::twist(Axis axis, float degrees) {
  if (positions.empty()) return;
  const Spine spine(*bounds(), axis);
  for (Float3& p : positions) {
    const auto [sin, cos] = sin_cos_deg(spine.fraction(p) * degrees);
    // The arm is copied first, since the second assignment needs the old value of the first
    // coordinate.
    const Float3 arm = p - spine.centre;
    p[spine.first] = (arm[spine.first] * cos + spine.centre[spine.first]) - sin * arm[spine.second];
    p[spine.second] =
        (arm[spine.first] * sin + spine.centre[spine.second]) + arm[spine.second] * cos;
    p = positive_zeros(p);
  }
}

void Mesh::bend(Axis axis, float degrees, Axis toward) {
  if (positions.empty() || toward == axis || degrees == 0.0f) return;
  const Spine spine(*bounds(), axis);
  if (!(spine.length > 0.0f)) return;
  const std::size_t side = index_of(toward);
  // This is length over angle in radians: a length of pi bent by 180 degrees gives radius 1.
  // Negative degrees give a negative radius, which puts the pivot on the other side.
  const auto radius = static_cast<float>(static_cast<double>(spine.length) * 180.0 /
                                         (static_cast<double>(degrees) * std::numbers::pi));
  const float pivot = spine.centre[side] + radius;
  for (Float3& p : positions) {
    const auto [sin, cos] = sin_cos_deg((p[spine.along] - spine.low) * degrees / spine.length);
    // Computed before either coordinate is overwritten. At the low end the angle is 0, so points
    // there stay put.
    const float reach = radius - (p[side] - spine.centre[side]);
    p[side] = pivot - cos * reach;
    p[spine.along] = reach * sin + spine.low;
    p = positive_zeros(p);
  }
}

}  // namespace mxops
