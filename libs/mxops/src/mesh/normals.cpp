#include <mxops/normals.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <numeric>

#include "mesh/hash_index.h"

namespace mxops {
namespace {

// Lets faces that are meant to be parallel join even at an angle of 0.
constexpr float cosine_slack = 0.000001f;
// With more faces than this on a point, it pays to find those that lie alike.
constexpr std::size_t crowd = 24;

// Which way a face looks, and how far from that another may look and still join it.
struct Lie {
  Float3 unit;
  float least_cosine;

  bool joins(const Lie& other) const {
    return dot(unit, other.unit) >= std::max(least_cosine, other.least_cosine);
  }
  std::array<std::uint32_t, 4> key() const {
    return bits_of(Float4{unit[0], unit[1], unit[2], least_cosine});
  }
};

// One corner on a point.
struct Use {
  std::uint32_t face;
  std::uint32_t corner;
};

float least_cosine(float angle) {
  if (std::isnan(angle)) return std::numeric_limits<float>::lowest();
  return sin_cos_deg(std::clamp(angle, 0.0f, max_smooth_angle)).cos - cosine_slack;
}

// The corners on each point, in face order.
class UsesByPoint {
 public:
  explicit UsesByPoint(const Mesh& mesh)
      : starts_(mesh.positions.size() + 2), uses_(mesh.corners.size()) {
    // Counted two places on, so that filling leaves each point's start in its own place.
    for (const std::uint32_t point : mesh.corners) ++starts_[point + 2];
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    for (std::uint32_t index = 0; index < mesh.faces.size(); ++index) {
      const Face& face = mesh.faces[index];
      for (std::uint32_t corner = face.first; corner < face.end(); ++corner) {
        uses_[starts_[mesh.corners[corner] + 1]++] = {index, corner};
      }
    }
  }

  std::span<const Use> operator[](std::size_t point) const {
    return std::span(uses_).subspan(starts_[point], starts_[point + 1] - starts_[point]);
  }

 private:
  std::vector<std::uint32_t> starts_;
  std::vector<Use> uses_;
};

class Smoother {
 public:
  explicit Smoother(const Mesh& mesh) : weighted_(face_normals(mesh)) {
    lies_.reserve(mesh.faces.size());
    float angle = default_smooth_angle;
    float cosine = least_cosine(angle);
    for (std::size_t face = 0; face < mesh.faces.size(); ++face) {
      if (mesh.faces[face].angle != angle) {
        angle = mesh.faces[face].angle;
        cosine = least_cosine(angle);
      }
      lies_.push_back({normalised(weighted_[face]), cosine});
    }
  }

  // Sets the normal of every corner on one point.
  void smooth(std::span<const Use> uses, std::span<Float3> normals) const {
    if (uses.size() > crowd) return smooth_crowd(uses, normals);
    for (const Use& use : uses) normals[use.corner] = normal_among(uses, use.face);
  }

 private:
  Float3 normal_among(std::span<const Use> uses, std::uint32_t face) const {
    const Lie& lie = lies_[face];
    Float3 sum{};
    for (const Use& other : uses) {
      if (other.face == face || lie.joins(lies_[other.face])) sum += weighted_[other.face];
    }
    return positive_zeros(normalised(sum));
  }

  // Faces that lie alike join the same faces, so one sum serves them all.
  void smooth_crowd(std::span<const Use> uses, std::span<Float3> normals) const {
    std::vector<Use> sorted(uses.begin(), uses.end());
    const auto key_of = [&](const Use& use) { return lies_[use.face].key(); };
    std::ranges::sort(sorted, {}, key_of);
    for (std::span<const Use> rest = sorted; !rest.empty();) {
      const std::span<const Use> alike(rest.begin(),
                                       std::ranges::upper_bound(rest, key_of(rest[0]), {}, key_of));
      const Lie& lie = lies_[alike[0].face];
      if (lie.joins(lie)) {
        const Float3 normal = normal_among(uses, alike[0].face);
        for (const Use& use : alike) normals[use.corner] = normal;
      } else {
        smooth_degenerate(uses, alike, normals);
      }
      rest = rest.subspan(alike.size());
    }
  }

  // Faces without a direction do not join their like, yet each counts itself. They join few others
  // or none, and those are found once.
  void smooth_degenerate(std::span<const Use> uses, std::span<const Use> alike,
                         std::span<Float3> normals) const {
    const Lie& lie = lies_[alike[0].face];
    std::vector<Use> joined;
    std::ranges::copy_if(uses, std::back_inserter(joined),
                         [&](const Use& other) { return lie.joins(lies_[other.face]); });
    std::vector<Use> counted;
    for (const Use& use : alike) {
      counted.clear();
      std::ranges::merge(joined, std::ranges::equal_range(uses, use.face, {}, &Use::face),
                         std::back_inserter(counted), {}, &Use::face, &Use::face);
      normals[use.corner] = normal_among(counted, use.face);
    }
  }

  std::vector<Float3> weighted_;
  std::vector<Lie> lies_;
};

}  // namespace

Float3 face_normal(const Mesh& mesh, const Face& face) {
  Float3 sum{};
  if (face.count < 3) return sum;
  for (std::uint32_t corner = face.first; corner < face.end(); ++corner) {
    const Float3& from = mesh.position_at(corner);
    const Float3& to = mesh.position_at(face.next(corner));
    sum[0] += (from[1] - to[1]) * (from[2] + to[2]);
    sum[1] += (from[2] - to[2]) * (from[0] + to[0]);
    sum[2] += (from[0] - to[0]) * (from[1] + to[1]);
  }
  return sum;
}

std::vector<Float3> face_normals(const Mesh& mesh) {
  std::vector<Float3> normals;
  normals.reserve(mesh.faces.size());
  for (const Face& face : mesh.faces) normals.push_back(face_normal(mesh, face));
  return normals;
}

std::vector<Float3> vertex_normals(const Mesh& mesh) {
  std::vector<Float3> normals(mesh.positions.size());
  for (const Face& face : mesh.faces) {
    const Float3 normal = face_normal(mesh, face);
    for (const std::uint32_t point : mesh.corners_of(face)) normals[point] += normal;
  }
  for (Float3& normal : normals) normal = normalised(normal);
  return normals;
}

std::vector<Float3> corner_normals(const Mesh& mesh) {
  const Smoother smoother(mesh);
  const UsesByPoint uses(mesh);
  std::vector<Float3> normals(mesh.corners.size());
  for (std::size_t point = 0; point < mesh.positions.size(); ++point) {
    smoother.smooth(uses[point], normals);
  }
  return normals;
}

}  // namespace mxops
