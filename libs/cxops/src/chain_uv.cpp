/*
 * Gives the faces of a chain that have a uv their region and their uv coordinates, by projecting
 * them flat. `map_chain_uv` turns the positions upright, groups the faces by their pair of regions
 * and by the side they show, and projects each group over bounds shared by front and back. With
 * `relax` above 0, a `View` evens out the u values, which are then blended with the projected
 * ones; v stays as projected. The groups hold pointers into `mesh.faces`, so that vector must not
 * be resized while the mapping runs.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "chain.h"

namespace cxops {
namespace {

using mxops::Face;
using mxops::Float2;
using mxops::Mesh;

// A pass carries a value one edge further, so the outline's influence reaches at most 24 edges
// inward.
constexpr int relax_passes = 24;

// The positions in XY, turned the shorter way until the run points straight up or down.
std::vector<Float2> upright_positions(const Mesh& mesh, const Float2& run) {
  const float direction = 360.0f * mxops::turn_of(run[1], run[0]);
  // A run along (1, 0) has direction 0 and turns by 90, which takes it to (0, 1). A run with a
  // negative Y is taken to 270 instead, so a hanging limb is not turned upside down.
  const auto [sin, cos] = mxops::sin_cos_deg((run[1] < 0.0f ? 270.0f : 90.0f) - direction);
  std::vector<Float2> upright;
  for (const auto& [x, y, z] : mesh.positions)
    upright.push_back({x * cos - y * sin, x * sin + y * cos});
  return upright;
}

// Sums twice the signed area of the face's outline in XY. The counterclockwise triangle (0, 0),
// (1, 0), (0, 1) gives 1 and is a front face; the same corners in the other order give -1. A face
// seen edge-on gives 0 and counts as front. The positions need no turning first, as a rotation
// keeps the sign.
bool faces_back(const Mesh& mesh, const Face& face) {
  float area = 0.0f;
  for (std::uint32_t corner = face.first; corner < face.end(); ++corner) {
    const mxops::Float3& from = mesh.position_at(corner);
    const mxops::Float3& to = mesh.position_at(face.next(corner));
    area += (from[1] + to[1]) * (from[0] - to[0]);
  }
  return area < 0.0f;
}

// The bounds that a pair of regions is stretched over.
class Rectangle {
 public:
  void include(const Float2& point) {
    for (std::size_t axis = 0; axis < 2; ++axis) {
      low_[axis] = std::min(low_[axis], point[axis]);
      high_[axis] = std::max(high_[axis], point[axis]);
    }
  }

  // The back is seen from behind, so it reads the other way.
  Float2 project(const Float2& point, bool back) const {
    // With bounds of 0 to 4, an x of 1 gives u 0.25 in front and 0.75 at the back. v is measured
    // down from the highest point, so the top is 0.
    const float u = (point[0] - low_[0]) / extent(0);
    return {back ? 1.0f - u : u, (high_[1] - point[1]) / extent(1)};
  }

 private:
  static constexpr float largest = std::numeric_limits<float>::max();

  float extent(std::size_t axis) const {
    const float size = high_[axis] - low_[axis];
    // A side without extent is divided by 1 rather than by 0.
    return size > 1e-9f ? size : 1.0f;
  }

  // The bounds start inside out, so the first point included sets both ends.
  Float2 low_{largest, largest};
  Float2 high_{-largest, -largest};
};

// The faces that show one region, and the positions that they use, in order.
class View {
 public:
  View(const Mesh& mesh, std::span<Face* const> faces) : mesh_(mesh), faces_(faces) {
    for (const Face* face : faces) {
      for (const std::uint32_t point : mesh.corners_of(*face)) points_.push_back(point);
    }
    // Sorting lets `slot` search by halves, and dropping repeats gives a position shared by
    // several faces a single slot.
    std::ranges::sort(points_);
    points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
  }

  std::span<const std::uint32_t> points() const { return points_; }

  // The place in `points` of a corner's position.
  std::size_t slot(std::uint32_t corner) const {
    // The corner must belong to one of this view's faces. For any other, the search could land on
    // a different position or one past the end.
    return static_cast<std::size_t>(std::ranges::lower_bound(points_, mesh_.corners[corner]) -
                                    points_.begin());
  }

  // Evens out one value a point, holding those on the view's outline.
  std::vector<float> relaxed(std::vector<float> values) const {
    const std::vector<std::vector<std::size_t>> neighbours = inner_neighbours();
    // Starts as a copy because the passes skip outline points: both buffers have to hold their
    // values for the swap to keep them.
    std::vector<float> next = values;
    for (int pass = 0; pass < relax_passes; ++pass) {
      for (std::size_t i = 0; i < values.size(); ++i) {
        if (neighbours[i].empty()) continue;
        float sum = 0.0f;
        for (const std::size_t neighbour : neighbours[i]) sum += values[neighbour];
        // Results go to `next` while the sums read `values`, so the order of the points does not
        // affect a pass.
        next[i] = sum / static_cast<float>(neighbours[i].size());
      }
      values.swap(next);
    }
    return values;
  }

 private:
  // For each point the points that an edge joins it to; none for a point on the outline.
  std::vector<std::vector<std::size_t>> inner_neighbours() const {
    std::map<std::pair<std::size_t, std::size_t>, int> edge_uses;
    for (const Face* face : faces_) {
      for (std::uint32_t corner = face->first; corner < face->end(); ++corner) {
        // The lower slot goes first, so two faces that run along an edge in opposite directions
        // count the same key. The braces matter: that form of `minmax` returns values, while the
        // two-argument form would return references to temporaries.
        ++edge_uses[std::minmax({slot(corner), slot(face->next(corner))})];
      }
    }
    std::vector<std::vector<std::size_t>> neighbours(points_.size());
    for (const auto& [edge, uses] : edge_uses) {
      neighbours[edge.first].push_back(edge.second);
      neighbours[edge.second].push_back(edge.first);
    }
    // An edge used once lies on the outline, so both its ends lose their neighbours and are held.
    // This waits until the lists are complete, or a later edge would fill them again. In a two by
    // two patch of quads only the middle point keeps its neighbours.
    for (const auto& [edge, uses] : edge_uses) {
      if (uses != 1) continue;
      neighbours[edge.first].clear();
      neighbours[edge.second].clear();
    }
    return neighbours;
  }

  // The mesh and the list of faces are referred to, not copied, so both must outlive the view.
  const Mesh& mesh_;
  std::span<Face* const> faces_;
  std::vector<std::uint32_t> points_;
};

// The faces that carry one pair of regions.
struct Stretch {
  Rectangle rectangle;
  std::vector<Face*> front;
  std::vector<Face*> back;
};

}  // namespace

void map_chain_uv(Mesh& mesh, std::span<const std::optional<ChainUv>> uvs, Float2 run,
                  float relax) {
  const std::vector<Float2> upright = upright_positions(mesh, run);

  std::map<ChainUv, Stretch> stretches;
  for (std::size_t i = 0; i < mesh.faces.size(); ++i) {
    if (!uvs[i]) continue;
    Face& face = mesh.faces[i];
    Stretch& stretch = stretches[*uvs[i]];
    (faces_back(mesh, face) ? stretch.back : stretch.front).push_back(&face);
    // Front and back faces widen the same rectangle, so a point that both sides share gets the
    // same v on each, and u on one is 1 - u on the other before relaxing.
    for (const std::uint32_t point : mesh.corners_of(face))
      stretch.rectangle.include(upright[point]);
  }

  const auto map_view = [&](const Stretch& stretch, bool back, std::uint16_t region) {
    const std::vector<Face*>& faces = back ? stretch.back : stretch.front;
    const View view(mesh, faces);
    std::vector<float> us;
    // Filled in the order of `points`, which is what lets `slot` index it below.
    for (const std::uint32_t point : view.points())
      us.push_back(stretch.rectangle.project(upright[point], back)[0]);
    if (relax > 0.0f) us = view.relaxed(std::move(us));

    for (Face* face : faces) {
      face->region = region;
      std::uint32_t corner = face->first;
      for (Float2& uv : mesh.edit_uvs(*face)) {
        auto [u, v] = stretch.rectangle.project(upright[mesh.corners[corner]], back);
        // A `relax` of 1 takes the evened value whole; 0.5 with u 0.2 and an evened 0.4 gives 0.3.
        if (relax > 0.0f) u = mxops::blend(u, us[view.slot(corner)], relax);
        uv = {mxops::clamp_unit(u), mxops::clamp_unit(v)};
        ++corner;
      }
    }
  };
  for (const auto& [regions, stretch] : stretches) {
    map_view(stretch, false, regions.front);
    map_view(stretch, true, regions.back);
  }
}

}  // namespace cxops
