/*
 * Closes the cuts of a partly turned shape with faces on vertices that the mesh already has, then
 * gives those faces their uvs. `add_cut_side` tidies a profile and adds it whole, or takes ears
 * off it until a triangle is left. Its faces are marked `Side::cut`, and `cut_face_uvs` finds them
 * by that mark, so it must run after the cuts are added.
 */
#include "shapes/cut_sides.h"

#include <mxops/normals.h>

#include <algorithm>

namespace mxops {
namespace {

float cross(const Float2& a, const Float2& b) { return a[0] * b[1] - a[1] * b[0]; }

// A polygon that is cut into triangles by clipping its ears.
class Polygon {
 public:
  explicit Polygon(std::vector<ProfilePoint> points) : points_(std::move(points)) {
    float twice_area = 0.0f;
    for (std::size_t i = 0; i < size(); ++i) twice_area += cross(points_[i].place, after(i).place);
    // The sign of the area makes `inward` positive inside the polygon for either winding, so a
    // reversed profile passes the same tests.
    orientation_ = twice_area < 0.0f ? -1.0f : 1.0f;
  }

  std::size_t size() const { return points_.size(); }

  bool is_convex() const {
    for (std::size_t i = 0; i < size(); ++i) {
      if (!(turn_at(i) >= 0.0f)) return false;
    }
    return true;
  }

  // Removes the first ear. A polygon that crosses itself may have none.
  std::optional<std::array<std::uint32_t, 3>> clip_ear() {
    for (std::size_t i = 0; i < size(); ++i) {
      if (!is_ear(i)) continue;
      const std::array ear{before(i).vertex, points_[i].vertex, after(i).vertex};
      points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(i));
      return ear;
    }
    return std::nullopt;
  }

  std::vector<std::uint32_t> vertices() const {
    std::vector<std::uint32_t> list;
    for (const ProfilePoint& point : points_) list.push_back(point.vertex);
    return list;
  }

 private:
  const ProfilePoint& before(std::size_t i) const { return points_[(i + size() - 1) % size()]; }
  const ProfilePoint& after(std::size_t i) const { return points_[(i + 1) % size()]; }

  // Positive when `point` lies on the inner side of the line from `from` to `to`.
  float inward(const Float2& from, const Float2& to, const Float2& point) const {
    return cross(to - from, point - from) * orientation_;
  }

  float turn_at(std::size_t i) const {
    return inward(before(i).place, points_[i].place, after(i).place);
  }

  bool is_ear(std::size_t i) const {
    const float turn = turn_at(i);
    // A corner on a straight line is clipped at once, as a triangle without area. A corner that
    // turns outward is no ear.
    if (turn <= 0.0f) return turn == 0.0f;
    const Float2& a = before(i).place;
    const Float2& b = points_[i].place;
    const Float2& c = after(i).place;
    return std::ranges::none_of(points_, [&](const ProfilePoint& other) {
      const Float2& q = other.place;
      // A point on the triangle's border blocks the ear as well. Points in the same place as a
      // corner do not, or the corners would block themselves.
      return inward(a, b, q) >= 0.0f && inward(b, c, q) >= 0.0f && inward(c, a, q) >= 0.0f &&
             q != a && q != b && q != c;
    });
  }

  std::vector<ProfilePoint> points_;
  float orientation_;
};

void drop_repeats(std::vector<ProfilePoint>& profile) {
  // This joins neighbours only, so the loop below compares the two ends: vertices 4, 4, 7, 9, 4
  // become 4, 7, 9.
  profile.erase(std::ranges::unique(profile, {}, &ProfilePoint::vertex).begin(), profile.end());
  while (profile.size() > 1 && profile.back().vertex == profile.front().vertex) profile.pop_back();
}

}  // namespace

void add_cut_side(BuiltShape& shape, std::vector<ProfilePoint> profile, bool reversed) {
  drop_repeats(profile);
  if (profile.size() < 3) return;
  if (reversed) std::ranges::reverse(profile);

  Polygon polygon(std::move(profile));
  if (!polygon.is_convex()) {
    // Each ear removes one point, so five points give two ears, and the last three go to the call
    // below.
    while (polygon.size() > 3) {
      const auto ear = polygon.clip_ear();
      if (!ear) return;
      shape.add_face(Side::cut, *ear);
    }
  }
  shape.add_face(Side::cut, polygon.vertices());
}

void cut_face_uvs(BuiltShape& shape) {
  Mesh& mesh = shape.mesh;
  // The whole shape's bounds are used, so all cut faces share one scale.
  const Bounds bounds = mesh.bounds().value_or(Bounds{});
  for (std::size_t index = 0; index < shape.face_sides.size(); ++index) {
    if (shape.face_sides[index] != Side::cut) continue;
    const Face& face = mesh.faces[index];
    uv::box_project(mesh, face, uv::box_side(face_normal(mesh, face)), bounds);
  }
}

}  // namespace mxops
