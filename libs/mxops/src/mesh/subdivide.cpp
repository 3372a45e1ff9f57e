// Catmull-Clark subdivision. The new points are one for each old point, then one for each edge,
// then one for each face.
#include <mxops/mesh.h>

#include "mesh/hash_index.h"

namespace mxops {
namespace {

// The sum of some points, and how many they are.
struct Tally {
  Float3 sum{};
  std::uint32_t count = 0;

  void add(const Float3& point) {
    sum += point;
    ++count;
  }
  Float3 mean() const { return sum * (1.0f / static_cast<float>(count)); }
};

struct Neighbourhood {
  Tally faces;     // their face points
  Tally edges;     // their midpoints
  Tally rim_ends;  // the far ends of the edges that do not lie between exactly two faces
};

Float3 vertex_point(const Float3& point, const Neighbourhood& around) {
  if (around.rim_ends.count == 2) return (point * 6.0f + around.rim_ends.sum) * 0.125f;
  if (around.rim_ends.count > 0 || around.edges.count == 0) return point;
  const auto valence = static_cast<float>(around.edges.count);
  const Float3 middle = around.edges.mean();
  return (point * (valence - 3.0f) + ((middle + middle) + around.faces.mean())) * (1.0f / valence);
}

struct Edges {
  explicit Edges(const Mesh& mesh) : after_corner(mesh.corners.size()) {
    Numbering<2> numbering(mesh.corners.size() / 2);
    for (const Face& face : mesh.faces) {
      for (std::uint32_t corner = face.first; corner < face.end(); ++corner) {
        after_corner[corner] =
            numbering.number(edge_key(mesh.corners[corner], mesh.corners[face.next(corner)]));
      }
    }
    ends = std::move(numbering).keys();
  }

  std::size_t size() const { return ends.size(); }

  std::vector<EdgeKey> ends;
  std::vector<std::uint32_t> after_corner;  // the edge from each corner to the next
};

std::vector<Float3> refined_points(const Mesh& mesh, const Edges& edges) {
  const std::size_t first_edge_point = mesh.positions.size();
  const std::size_t first_face_point = first_edge_point + edges.size();
  std::vector<Float3> points(first_face_point + mesh.faces.size());
  std::vector<Neighbourhood> around(mesh.positions.size());
  std::vector<Tally> edge_faces(edges.size());

  for (std::size_t index = 0; index < mesh.faces.size(); ++index) {
    const Face& face = mesh.faces[index];
    Tally corners;
    for (const std::uint32_t point : mesh.corners_of(face)) corners.add(mesh.positions[point]);
    const Float3 centre = corners.mean();
    points[first_face_point + index] = positive_zeros(centre);
    for (std::uint32_t corner = face.first; corner < face.end(); ++corner) {
      around[mesh.corners[corner]].faces.add(centre);
      edge_faces[edges.after_corner[corner]].add(centre);
    }
  }

  for (std::size_t edge = 0; edge < edges.size(); ++edge) {
    const auto [a, b] = edges.ends[edge];
    const Float3 ends = mesh.positions[a] + mesh.positions[b];
    const Float3 middle = ends * 0.5f;
    const bool inner = edge_faces[edge].count == 2;
    points[first_edge_point + edge] =
        positive_zeros(inner ? (ends + edge_faces[edge].sum) * 0.25f : middle);
    around[a].edges.add(middle);
    around[b].edges.add(middle);
    if (!inner) {
      around[a].rim_ends.add(mesh.positions[b]);
      around[b].rim_ends.add(mesh.positions[a]);
    }
  }

  for (std::size_t point = 0; point < mesh.positions.size(); ++point) {
    points[point] = positive_zeros(vertex_point(mesh.positions[point], around[point]));
  }
  return points;
}

// Tints or uvs, which blend within each face alone.
template <class Value>
std::vector<Value> refined_values(std::span<const Face> faces, const std::vector<Value>& values) {
  if (values.empty()) return {};
  std::vector<Value> refined;
  refined.reserve(4 * values.size());
  for (const Face& face : faces) {
    Value sum{};
    for (std::uint32_t corner = face.first; corner < face.end(); ++corner) sum += values[corner];
    const Value mean = sum / static_cast<float>(face.count);
    for (std::uint32_t corner = face.first; corner < face.end(); ++corner) {
      const Value& own = values[corner];
      refined.insert(refined.end(), {own, (own + values[face.next(corner)]) * 0.5f, mean,
                                     (values[face.previous(corner)] + own) * 0.5f});
    }
  }
  return refined;
}

}  // namespace

Mesh subdivide(const Mesh& mesh) {
  const Edges edges(mesh);
  Mesh refined{.positions = refined_points(mesh, edges),
               .faces = std::vector<Face>(mesh.corners.size()),
               .corners = std::vector<std::uint32_t>(4 * mesh.corners.size()),
               .tints = refined_values(mesh.faces, mesh.tints),
               .uvs = refined_values(mesh.faces, mesh.uvs)};

  const auto first_edge_point = static_cast<std::uint32_t>(mesh.positions.size());
  auto face_point = static_cast<std::uint32_t>(first_edge_point + edges.size());
  for (const Face& face : mesh.faces) {
    for (std::uint32_t corner = face.first; corner < face.end(); ++corner) {
      const std::uint32_t first = 4 * corner;
      refined.faces[corner] = {face, first, 4};
      refined.corners[first] = mesh.corners[corner];
      refined.corners[first + 1] = first_edge_point + edges.after_corner[corner];
      refined.corners[first + 2] = face_point;
      refined.corners[first + 3] = first_edge_point + edges.after_corner[face.previous(corner)];
    }
    ++face_point;
  }
  return refined;
}

}  // namespace mxops
