/*
 * Checks the step from a mesh of polygons to triangles ready to draw, and the corner normals it
 * relies on. Corners merge into one vertex when all they carry agrees, so many tests only count
 * vertices. The normals are tested on the mesh itself, against known angles and against a slow
 * plain sum, and finally on a mesh so crowded that only a fast method finishes.
 */
#include <mxops/normals.h>

#include "built.h"

namespace mxops {
namespace {

using testing::Each;
using testing::ElementsAre;

TEST(Triangles, CullingIsBakedIn) {
  const auto plane = [](std::string cull) {
    return built("mat a #fff cull " + cull + "\nplane 1 1").triangles();
  };
  // The quad splits along the diagonal from its first corner. Culling the front reverses each
  // triangle and its normals, and culling nothing adds four vertices of its own for the back,
  // since their normals differ.
  EXPECT_THAT(plane("back").indices, ElementsAre(0, 1, 2, 0, 2, 3));
  EXPECT_THAT(plane("front").indices, ElementsAre(0, 2, 1, 0, 3, 2));
  EXPECT_THAT(plane("front").normals, Each(Float3{0, -1, 0}));
  // Negating the normal would turn its zeros into -0, which compares equal to 0 and would slip
  // past the check above.
  EXPECT_FALSE(std::signbit(plane("front").normals[0][0]));
  EXPECT_THAT(plane("none").indices, ElementsAre(0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6));
  // The back's vertices name the same sources, in the same order, as the front's.
  EXPECT_THAT(plane("none").sources, ElementsAre(0, 2, 3, 1, 0, 2, 3, 1));
}

// A box has 6 x 4 = 24 corners that differ, and 8 once its normals are smooth, which an angle of
// exactly 90 allows. A region on the top gives its 4 corners vertices of their own, making 12. A
// texture around a cylinder repeats the 2 points of its seam. In the last case the tinted plane
// merges with its mirror image into 6 vertices, but not with the untinted planes of 4 each: 6 + 8
// = 14.
TEST(Triangles, CornersShareAVertexOnlyWhereAllAgrees) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"box 1 1 1", 24},
      {"mat a #fff cull none\nbox 1 1 1", 48},
      {"box 1 1 1 smooth", 8},
      {"box 1 1 1 smooth 90", 8},
      {"box 1 1 1 smooth top a", 12},
      {"cylinder 1 1", 64},
      {"cylinder 1 1 uv a", 66},
      {"plane 1 1 segments 2 flat", 9},
      {"plane 1 1 at 0.5 0 0\ntint #f00\nplane 1 1 at 1.5 0 0\nmirror x", 14},
  };
  for (const auto& [text, vertices] : cases)
    EXPECT_EQ(built(text).triangles().vertex_count(), vertices) << text;
}

TEST(Triangles, CarryTheirMaterialOrTheDefault) {
  const Triangles own =
      built("mat a #ff000000 rough 0.25 metal 1\nplane 1 1\ntint #333").triangles();
  // The tint is multiplied in: 1 x 0.2 for red, while the alpha of 0 stays 0.
  EXPECT_THAT(own.colours, Each(Float4{0.2f, 0, 0, 0}));
  EXPECT_THAT(own.tints, Each(Float4{0.2f, 0.2f, 0.2f, 1}));
  EXPECT_THAT(own.surface, Each(Float2{0.25f, 1}));
  EXPECT_EQ(triangulate(mesh_of("plane 1 1"), {}), built("plane 1 1").triangles());
}

TEST(Triangles, AnAtlasPlacesTheRegionsItHas) {
  const Build build = built("plane 1 1 uv a\nplane 1 1 uv b");
  // Regions are listed for each triangle, two to a plane.
  EXPECT_THAT(build.triangles().regions, ElementsAre(0, 0, 1, 1));
  // Of two regions with one name the later counts: 2 to 6 of 8 pixels gives 0.25 to 0.75. The
  // atlas has no b, so that plane gets no region and its coordinates become zero.
  const Triangles placed =
      build.triangles_in({.regions = {{"a", 0, 0, 1, 1}, {"a", 2, 0, 4, 1}}, .width = 8});
  EXPECT_THAT(placed.regions, ElementsAre(0, 0, uv::NO_REGION, uv::NO_REGION));
  EXPECT_EQ(placed.uvs[0], (Float2{0.25f, 0}));
  EXPECT_EQ(placed.uvs[2], (Float2{0.75f, 1}));
  EXPECT_EQ(placed.uvs[6], Float2{});
}

TEST(Normals, TheSmallerAngleDecidesAnEdge) {
  // Each slope falls by 10 degrees, so the faces meet at 20. The default angle joins them, and the
  // two normals average to straight up.
  Mesh roof = mesh_of("plane 1 1 at 0.5 0 0\nrotate 0 0 -10\nmirror x");
  const std::uint32_t ridge = corner_at(roof, 0, {0, 0, 0.5f});
  EXPECT_THAT(corner_normals(roof)[ridge], is_near(Float3{0, 1, 0}));
  // Only the other face's angle changes, yet the corner of face 0 falls back to its own slope: the
  // sine and cosine of 10 degrees.
  roof.faces[1].angle = 10;
  EXPECT_THAT(corner_normals(roof)[ridge], is_near(Float3{0.17364818f, 0.98480775f, 0}));
}

TEST(Normals, ACrowdedPointGivesTheBitsOfThePlainSum) {
  Mesh mesh = mesh_of("cone 1 1 segments 20\narray 2\ncone 1 1 segments 7 smooth\nmirror x");
  const std::uint32_t apex = mesh.corners[1];
  // These faces have no area and name the apex once or twice, so the sum has to cope with a
  // repeated corner and a normal of zero length.
  mesh.add_face(std::array{apex, apex, 0u});
  mesh.add_face(std::array{apex, 0u, 0u});

  const std::vector<Float3> weighted = face_normals(mesh);
  const std::vector<Float3> normals = corner_normals(mesh);
  const auto joins = [&](std::size_t a, std::size_t b) {
    const float angle = std::min(mesh.faces[a].angle, mesh.faces[b].angle);
    // A face always joins itself. Without that test a face of no area would fail, as its normal
    // has no direction to compare.
    return a == b ||
           dot(normalised(weighted[a]), normalised(weighted[b])) >= sin_cos_deg(angle).cos - 1e-6f;
  };
  for (std::size_t face = 0; face < mesh.faces.size(); ++face) {
    for (std::uint32_t corner = mesh.faces[face].first; corner < mesh.faces[face].end(); ++corner) {
      Float3 sum{};
      // Adds in the order of the faces, because float sums depend on order and the results are
      // compared exactly. A face that names the point twice is added twice.
      for (std::size_t other = 0; other < mesh.faces.size(); ++other) {
        for (const std::uint32_t point : mesh.corners_of(mesh.faces[other])) {
          if (point == mesh.corners[corner] && joins(face, other)) sum += weighted[other];
        }
      }
      EXPECT_EQ(normals[corner], normalised(sum)) << face;
    }
  }
}

// Summing afresh for each of the 196,608 faces on a point would never end.
TEST(Normals, FinishOnHugelyCrowdedPoints) {
  Build build = built("box 1 1 1\narray 256\narray 128\nmirror x");
  // All copies coincide, so the vertices are those of a single box.
  EXPECT_EQ(build.triangles().vertex_count(), 24);
  // With every point in one place no face has a direction, and only the box's 8 points still tell
  // vertices apart.
  std::ranges::fill(build.mesh.positions, Float3{});
  EXPECT_EQ(build.triangles().vertex_count(), 8);
}

}  // namespace
}  // namespace mxops
