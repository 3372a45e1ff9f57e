// Slicing. The cuts rise, so only the uppermost piece of each face can be cut again: each cut
// visits one piece a face, and the pieces below are put aside until the end.
#include <mxops/mesh.h>

#include <algorithm>

#include "mesh/hash_index.h"

namespace mxops {
namespace {

void copy_face(const Mesh& from, const Face& face, Mesh& to) {
  to.add_face(from.corners_of(face), face, from.uvs_of(face), from.tints_of(face));
}

struct Corner {
  std::uint32_t point;
  Float2 uv;
  Float4 tint;
};

Corner corner_at(const Mesh& mesh, std::uint32_t corner) {
  return {mesh.corners[corner], mesh.uv_at(corner), mesh.tint_at(corner)};
}

// The part of a face on one side of a cut.
class Piece {
 public:
  void add(const Corner& corner) {
    points_.push_back(corner.point);
    uvs_.push_back(corner.uv);
    tints_.push_back(corner.tint);
  }

  // Makes it a face of `to`, like `face` of `from`, and starts afresh. What is less than a triangle
  // becomes a face of no corners.
  void move_to(Mesh& to, const Mesh& from, const Face& face) {
    if (points_.size() < 3) clear();
    if (from.uvs.empty()) uvs_.clear();
    if (from.tints.empty()) tints_.clear();
    to.add_face(points_, face, uvs_, tints_);
    clear();
  }

 private:
  void clear() {
    points_.clear();
    uvs_.clear();
    tints_.clear();
  }

  std::vector<std::uint32_t> points_;
  std::vector<Float2> uvs_;
  std::vector<Float4> tints_;
};

// One plane across an axis. It adds a position for each edge that it crosses.
class Cut {
 public:
  Cut(std::vector<Float3>& positions, std::size_t axis, float level)
      : positions_(positions),
        first_new_(static_cast<std::uint32_t>(positions.size())),
        axis_(axis),
        level_(level) {}

  bool crosses(std::span<const std::uint32_t> points) const {
    return !std::ranges::all_of(points, [&](std::uint32_t p) { return height(p) >= 0.0f; }) &&
           !std::ranges::all_of(points, [&](std::uint32_t p) { return height(p) <= 0.0f; });
  }

  void split(const Mesh& mesh, const Face& face, Piece& upper, Piece& lower) {
    for (std::uint32_t at = face.first; at < face.end(); ++at) {
      const Corner corner = corner_at(mesh, at);
      const Corner next = corner_at(mesh, face.next(at));
      const float here = height(corner.point);
      const float there = height(next.point);
      if (here >= 0.0f) upper.add(corner);
      if (here <= 0.0f) lower.add(corner);
      if ((here > 0.0f && there < 0.0f) || (here < 0.0f && there > 0.0f)) {
        const Corner between =
            corner.point < next.point ? crossing(corner, next) : crossing(next, corner);
        upper.add(between);
        lower.add(between);
      }
    }
  }

 private:
  float height(std::uint32_t point) const { return positions_[point][axis_] - level_; }

  // Always measured from the end with the smaller index, so both faces of an edge agree.
  Corner crossing(const Corner& from, const Corner& to) {
    const Float3 start = positions_[from.point];
    const Float3 end = positions_[to.point];
    const float fraction = (start[axis_] - level_) / (start[axis_] - end[axis_]);
    const std::uint32_t point = first_new_ + edges_.number(edge_key(from.point, to.point));
    if (point == positions_.size()) {
      Float3 position = blend(start, end, fraction);
      position[axis_] = level_;
      positions_.push_back(positive_zeros(position));
    }
    return {point, blend(from.uv, to.uv, fraction), blend(from.tint, to.tint, fraction)};
  }

  std::vector<Float3>& positions_;
  std::uint32_t first_new_;
  std::size_t axis_;
  float level_;
  Numbering<2> edges_;
};

class Slicer {
 public:
  explicit Slicer(const Mesh& mesh)
      : tops_(mesh),
        positions_(std::exchange(tops_.positions, {})),
        under_top_(mesh.faces.size(), no_index) {}

  void cut_at(std::size_t axis, float level) {
    Cut cut(positions_, axis, level);
    Piece upper;
    Piece lower;
    const Mesh before = std::exchange(tops_, {});
    for (std::size_t index = 0; index < before.faces.size(); ++index) {
      const Face& face = before.faces[index];
      if (!cut.crosses(before.corners_of(face))) {
        copy_face(before, face, tops_);
        continue;
      }
      cut.split(before, face, upper, lower);
      upper.move_to(tops_, before, face);
      const auto piece = static_cast<std::uint32_t>(lowers_.faces.size());
      lower.move_to(lowers_, before, face);
      under_lower_.push_back(std::exchange(under_top_[index], piece));
    }
  }

  std::size_t corner_count() const { return tops_.corners.size() + lowers_.corners.size(); }

  // The pieces of each face take its place, from the top down.
  Mesh finish() && {
    Mesh mesh;
    mesh.positions = std::move(positions_);
    const auto keep = [&](const Mesh& from, std::size_t index) {
      if (from.faces[index].count > 0) copy_face(from, from.faces[index], mesh);
    };
    for (std::size_t index = 0; index < tops_.faces.size(); ++index) {
      keep(tops_, index);
      for (auto piece = under_top_[index]; piece != no_index; piece = under_lower_[piece]) {
        keep(lowers_, piece);
      }
    }
    return mesh;
  }

 private:
  Mesh tops_;  // the uppermost piece of each face
  Mesh lowers_;
  std::vector<Float3> positions_;  // of both
  // For each face of the two, the face of `lowers_` that lies next below it.
  std::vector<std::uint32_t> under_top_;
  std::vector<std::uint32_t> under_lower_;
};

}  // namespace

bool Mesh::slice(Axis axis, std::uint32_t pieces) {
  const std::size_t along = index_of(axis);
  const Bounds extent = bounds().value_or(Bounds{});
  const float length = extent.size()[along];
  if (pieces < 2 || !(length > 0.0f)) return true;

  Slicer slicer(*this);
  for (std::uint32_t i = 1; i < pieces; ++i) {
    slicer.cut_at(along,
                  static_cast<float>(i) * length / static_cast<float>(pieces) + extent.min[along]);
    if (slicer.corner_count() > max_corners) return false;
  }
  *this = std::move(slicer).finish();
  return true;
}

}  // namespace mxops
