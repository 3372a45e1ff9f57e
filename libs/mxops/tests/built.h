// Building texts and measuring meshes, for the tests of the builder and its outputs.
#pragma once

#include <gmock/gmock.h>
#include <mxops/build.h>
#include <mxops/document.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mxops {

inline Build build_all(std::string_view text) {
  const Document document = Document::parse(text);
  return document.build_with(document.lines.size());
}

inline std::vector<std::string> error_texts(const std::vector<LineError>& errors) {
  std::vector<std::string> texts;
  for (const LineError& error : errors) texts.push_back(error.text());
  return texts;
}

// Fails the test if the text has a problem.
inline Build built(std::string_view text) {
  Build build = build_all(text);
  EXPECT_THAT(error_texts(build.errors), testing::IsEmpty()) << text;
  return build;
}

inline Mesh mesh_of(std::string_view text) { return built(text).mesh; }

inline MeshCounts counts_of(const Mesh& mesh) { return {mesh.positions.size(), mesh.faces.size()}; }

// Negative when the faces look inward.
inline double volume(const Mesh& mesh) {
  double total = 0.0;
  for (const Face& face : mesh.faces) {
    for (std::uint32_t i = face.first + 2; i < face.end(); ++i) {
      total +=
          dot(mesh.position_at(face.first), cross(mesh.position_at(i - 1), mesh.position_at(i)));
    }
  }
  return total / 6.0;
}

// Every edge is walked as often one way as the other: no hole, and no face turned over.
inline bool is_closed(const Mesh& mesh) {
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> balance;
  for (const Face& face : mesh.faces) {
    for (std::uint32_t i = face.first; i < face.end(); ++i) {
      ++balance[{mesh.corners[i], mesh.corners[face.next(i)]}];
      --balance[{mesh.corners[face.next(i)], mesh.corners[i]}];
    }
  }
  return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

template <std::size_t N>
auto is_near(const std::array<float, N>& expected) {
  return testing::Pointwise(testing::FloatNear(1e-6f), expected);
}

inline auto has_point(const Float3& point) { return testing::Contains(is_near(point)); }

// The index of the face's corner at that place.
inline std::uint32_t corner_at(const Mesh& mesh, std::size_t face, const Float3& place) {
  for (std::uint32_t i = mesh.faces.at(face).first; i < mesh.faces[face].end(); ++i) {
    if (length(mesh.position_at(i) - place) < 1e-5f) return i;
  }
  ADD_FAILURE() << "face " << face << " has no corner at " << testing::PrintToString(place);
  return 0;
}

// The faces of a plain box, in order.
enum BoxFace : std::size_t { left_face, right_face, bottom_face, top_face, back_face, front_face };

}  // namespace mxops
