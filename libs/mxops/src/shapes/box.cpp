// The box, the sphere and the plane.
#include <mxops/normals.h>

#include <initializer_list>

#include "shapes/sweep.h"

namespace mxops {
namespace {

// A point of a rounded box: whole steps from one corner of the inner box, which give a direction.
struct LatticePoint {
  std::array<int, 3> steps;  // not negative; they add up to the segment count
  Float3 signs;              // of the corner: -1 or 1 on each axis
};

// The same, with its components given for `axis` and the two axes after it.
LatticePoint from_axis(std::size_t axis, const LatticePoint& point) {
  LatticePoint turned{};
  for (std::size_t i = 0; i < 3; ++i) {
    turned.steps[(axis + i) % 3] = point.steps[i];
    turned.signs[(axis + i) % 3] = point.signs[i];
  }
  return turned;
}

// Every corner gets a point of its own. The weld then joins them, and removes the faces that
// collapse: the rounded ones without a chamfer, the flat ones on a sphere.
class RoundedBox {
 public:
  RoundedBox(const Float3& size, float chamfer, std::uint32_t segments)
      : half_(size * 0.5f),
        chamfer_(std::min({std::max(chamfer, 0.0f), half_[0], half_[1], half_[2]})),
        segments_(static_cast<int>(std::max(segments, 1u))) {}

  Mesh build() && {
    for (const float x : {-1.0f, 1.0f}) {
      for (const float y : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) add_corner_patch({x, y, z});
      }
    }
    for (std::size_t axis = 0; axis < 3; ++axis) add_edge_strips(axis);
    for (std::size_t axis = 0; axis < 3; ++axis) {
      for (const float sign : {-1.0f, 1.0f}) add_flat_face(axis, sign);
    }
    mesh_.weld();
    return std::move(mesh_);
  }

 private:
  Float3 position(const LatticePoint& point) const {
    const auto [i, j, k] = point.steps;
    const double distance = std::sqrt(static_cast<double>(i * i + j * j + k * k));
    const Float3 direction{static_cast<float>(i / distance), static_cast<float>(j / distance),
                           static_cast<float>(k / distance)};
    return point.signs * (direction * chamfer_ + (half_ - Float3{chamfer_, chamfer_, chamfer_}));
  }

  void add_outward_face(std::initializer_list<LatticePoint> points) {
    std::array<std::uint32_t, 4> corners{};
    std::size_t count = 0;
    Float3 outward{};
    for (const LatticePoint& point : points) {
      corners[count++] = mesh_.add_position(position(point));
      outward += mesh_.positions.back();
    }
    mesh_.add_face(std::span(corners).first(count));
    const Face& face = mesh_.faces.back();
    if (dot(face_normal(mesh_, face), outward) < 0.0f) mesh_.reverse(face);
  }

  void add_corner_patch(const Float3& signs) {
    const auto at = [&](int x, int y) { return LatticePoint{{x, y, segments_ - x - y}, signs}; };
    for (int x = 0; x < segments_; ++x) {
      for (int y = 0; x + y < segments_; ++y) {
        add_outward_face({at(x, y), at(x + 1, y), at(x, y + 1)});
        if (x + y + 1 < segments_) add_outward_face({at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)});
      }
    }
  }

  // The four edges that run along an axis, in turn about it.
  void add_edge_strips(std::size_t axis) {
    for (const Float2& quarter : {Float2{1, 1}, Float2{-1, 1}, Float2{-1, -1}, Float2{1, -1}}) {
      const auto at = [&](int step, float end) {
        const int first = quarter[0] == quarter[1] ? segments_ - step : step;
        return from_axis(axis, {{0, first, segments_ - first}, {end, quarter[0], quarter[1]}});
      };
      for (int step = 0; step < segments_; ++step) {
        add_outward_face({at(step, -1), at(step + 1, -1), at(step + 1, 1), at(step, 1)});
      }
    }
  }

  void add_flat_face(std::size_t axis, float sign) {
    const auto at = [&](float first, float second) {
      return from_axis(axis, {{segments_, 0, 0}, {sign, first, second}});
    };
    add_outward_face({at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)});
  }

  Float3 half_;
  float chamfer_;
  int segments_;
  Mesh mesh_;
};

}  // namespace

BuiltShape rounded_box(const Float3& size, float chamfer, std::uint32_t segments) {
  return {RoundedBox(size, chamfer, segments).build()};
}

BuiltShape tipped_box(const Float3& size, Tip tip) {
  return sweep_rings(Sweep::prism(size[0] * 0.5f, size[2] * 0.5f, size[1], tip, Caps::both),
                     rect_outline);
}

BuiltShape plane_grid(float width, float depth, std::uint32_t segments) {
  const std::uint32_t n = std::max(segments, 1u);
  const auto across = [&](std::uint32_t i) {
    return static_cast<float>(i) / static_cast<float>(n) - 0.5f;
  };
  const auto vertex = [&](std::uint32_t row, std::uint32_t column) {
    return row * (n + 1) + column;
  };
  Mesh mesh;
  for (std::uint32_t row = 0; row <= n; ++row) {
    for (std::uint32_t column = 0; column <= n; ++column) {
      mesh.add_position(positive_zeros({across(column) * width, 0.0f, across(row) * depth}));
      if (row == n || column == n) continue;
      mesh.add_face(std::array{vertex(row, column), vertex(row + 1, column),
                               vertex(row + 1, column + 1), vertex(row, column + 1)});
    }
  }
  return {std::move(mesh)};
}

}  // namespace mxops
