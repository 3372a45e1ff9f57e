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
  // Each edge's point starts as the sum of the points of its faces.
  const std::span<Float3> edge_points = std::span(points).subspan(first_edge_point, edges.size());
  std::vector<std::uint32_t> edge_faces(edges.size());

  for (std::size_t index = 0; index < mesh.faces.size(); ++index) {
    const Face& face = mesh.faces[index];
    Tally corners;
    for (const std::uint32_t point : mesh.corners_of(face)) corners.add(mesh.positions[point]);
    const Float3 centre = corners.mean();
    points[first_face_point + index] = positive_zeros(centre);
    for (std::uint32_t corner = face.first; corner < face.end(); ++corner) {
      around[mesh.corners[corner]].faces.add(centre);
      edge_points[edges.after_corner[corner]] += centre;
      ++edge_faces[edges.after_corner[corner]];
    }
  }

  for (std::size_t edge = 0; edge < edges.size(); ++edge) {
    const auto [a, b] = edges.ends[edge];
    const Float3 ends = mesh.positions[a] + mesh.positions[b];
    const Float3 middle = ends * 0.5f;
    const bool inner = edge_faces[edge] == 2;
    edge_points[edge] = positive_zeros(inner ? (ends + edge_points[edge]) * 0.25f : middle);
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

// Four for each old corner: its own point, the edge after it, its face, and the edge before it.
std::vector<std::uint32_t> refined_corners(const Mesh& mesh, const Edges& edges) {
  std::vector<std::uint32_t> corners(4 * mesh.corners.size());
  const auto first_edge_point = static_cast<std::uint32_t>(mesh.positions.size());
  auto face_point = static_cast<std::uint32_t>(first_edge_point + edges.size());
  auto out = corners.begin();
  for (const Face& face : mesh.faces) {
    for (std::uint32_t corner = face.first; corner < face.end(); ++corner) {
      *out++ = mesh.corners[corner];
      *out++ = first_edge_point + edges.after_corner[corner];
      *out++ = face_point;
      *out++ = first_edge_point + edges.after_corner[face.previous(corner)];
    }
    ++face_point;
  }
  return corners;
}

// The parts that need the edges, whose memory the rest can then have.
Mesh refined_cage(const Mesh& mesh) {
  const Edges edges(mesh);
  return {.positions = refined_points(mesh, edges), .corners = refined_corners(mesh, edges)};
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
  Mesh refined = refined_cage(mesh);
  refined.faces.resize(mesh.corners.size());
  for (const Face& face : mesh.faces) {
    for (std::uint32_t corner = face.first; corner < face.end(); ++corner) {
      refined.faces[corner] = {face, 4 * corner, 4};
    }
  }
  refined.tints = refined_values(mesh.faces, mesh.tints);
  refined.uvs = refined_values(mesh.faces, mesh.uvs);
  return refined;
}

}  // namespace mxops
