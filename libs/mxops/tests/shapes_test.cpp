// The shapes, and how they map into texture regions.
#include <mxops/normals.h>

#include "built.h"

namespace mxops {
namespace {

using testing::ElementsAre;

// Each ring is a height, then a radius. The profile runs from the axis out along the base, up the
// wall, over the rim and down the inside to a floor at 0.2. It closes the lathe's brace, so a test
// only has to open it.
const std::string vase_rings =
    "ring 0 0\nring 0 1\nring 2 1\nring 2 0.8\nring 0.2 0.8\nring 0.2 0\n}";

// Counts follow from how a shape is put together. A cylinder has 16 segments by default, so an arc
// of 270 degrees has 2 x 17 rim points and 2 centres, 36 in all. Its faces are 16 sides, 2 cut
// sides and 2 x 16 cap triangles, 50 in all. A half cylinder's caps are one polygon each, so 8
// segments give 8 + 2 + 2 = 12. A chamfer too large for its box stops at half the side, which
// leaves an octahedron of 6 points and 8 faces.
TEST(Shapes, HaveTheirCountsAndSolidsAreClosedAndFaceOut) {
  struct Case {
    std::string text;
    MeshCounts counts;
    // False for shapes with an open edge and for the empty sphere, which enclose nothing.
    bool solid = true;
  };
  const Case cases[] = {
      {"box 1 -2 3 segments 5", {8, 6}},
      {"box 2 1.3 1.6 chamfer 0.3", {24, 26}},
      {"box 2 1 1 chamfer 0.1 segments 3", {80, 114}},
      {"box 1 1 1 chamfer 0.9", {6, 8}},
      {"box 0.5 1 0.5 tip 0.3", {9, 9}},
      {"sphere 1", {66, 128}},
      {"sphere -1 segments 1", {6, 8}},
      {"sphere 0", {0, 0}, false},
      {"plane 2 2 segments 2", {9, 4}, false},
      {"cylinder 1 1", {32, 18}},
      {"cylinder 1 1 caps none", {32, 16}, false},
      {"cylinder 0.11 0.5 segments 6 tip 0.12 0.12", {14, 18}},
      {"cylinder 1 1 hole 0.5 axis z", {64, 64}},
      {"cylinder 1 1 hole 0.5 caps none", {64, 32}, false},
      {"cylinder 1 1 hole 0.5 arc 0 180", {68, 66}},
      {"cylinder 0.35 1.2 segments 8 arc 0 180 axis x", {20, 12}},
      {"cylinder 0.35 1.2 segments 8 arc 0 180 caps none", {18, 8}, false},
      {"cylinder 1 1 arc 0 270", {36, 50}},
      {"cone 1 1", {17, 17}},
      {"cone 1 1 arc 0 180", {19, 19}},
      {"torus 1 0.25", {288, 288}},
      {"torus 0.12 0.025 arc 0 180 axis z", {300, 290}},
      {"lathe segments 4 arc 0 270 {\n" + vase_rings, {22, 28}},
      {"lathe segments 4 {\nring 1 1\nring 0 0\nring -1 1\n}", {9, 10}},
      {"lathe segments 4 arc 0 90 {\nring 0 1\nring 1 1 offset 0.1 0\nring 2 1\n}", {18, 12}},
      {"loft {\nring 1 1 2 twist 20 tilt 10 10\nring 0 2\n}", {8, 6}},
  };
  for (const auto& [text, counts, solid] : cases) {
    SCOPED_TRACE(text);
    const Mesh mesh = mesh_of(text);
    EXPECT_EQ(mesh.positions.size(), counts.vertices);
    EXPECT_EQ(mesh.faces.size(), counts.faces);
    if (!solid) continue;
    // Closed alone would also pass a solid turned inside out. The volume is signed and falls below
    // zero when the faces point inward, which is what a negative size could cause.
    EXPECT_TRUE(is_closed(mesh));
    EXPECT_GT(volume(mesh), 0.0);
  }
}

TEST(Shapes, LieWhereTheirOptionsSay) {
  for (const Float3& point : mesh_of("sphere 2").positions) EXPECT_FLOAT_EQ(length(point), 2.0f);
  // An arc of 90 degrees in 3 segments steps by 30, hence 0.5 and 0.8660254. The tip of -0.25
  // sinks into the cylinder, from the top at 1 down to 0.75. The loft's ring of 4 by 2 is centred
  // on 10, 20, so a corner lies at 12, 21.
  const std::pair<std::string, Float3> cases[] = {
      {"cone 1 4 axis x at 0 1 0", {2, 1, 0}},
      {"cone 1 4 axis z", {0, 0, 2}},
      {"cylinder 1 2 arc 0 90 segments 3 axis x", {1, 0.5f, 0.8660254f}},
      {"cylinder 1 2 arc 0 90 segments 3 axis z", {-0.8660254f, 0.5f, 1}},
      {"cylinder 1 2 tip -0.25 0.5", {0, 0.75f, 0}},
      {"loft {\nring 0 0\nring 1 4 2 offset 10 20\n}", {12, 1, 21}},
      {"lathe segments 3 {\nring -9 0\nring 0 1 twist 90\n}", {0, 0, -1}},
      {"lathe segments 3 {\nring -9 0\nring 0 1 twist 90 tilt 90 90\n}", {-1, 0, 0}},
  };
  for (const auto& [text, point] : cases)
    EXPECT_THAT(mesh_of(text).positions, has_point(point)) << text;
}

// A triangle wound against its face covers ground that the face does not.
TEST(Shapes, ConcaveCapsAndCutSidesFanWithoutOverlap) {
  // `flat` gives each corner the normal of its own face, so a triangle can be compared with the
  // face it was cut from.
  for (const std::string& text :
       {std::string("cylinder 1 1 arc 0 270 flat"), "lathe arc 0 270 flat {\n" + vase_rings}) {
    // Mirroring reverses the winding, which has to be turned back for the faces to keep pointing
    // out.
    for (const char* after : {"", "\nscale -1 1 1"}) {
      const Triangles t = built(text + after).triangles();
      for (std::size_t i = 0; i < t.indices.size(); i += 3) {
        const Float3& a = t.positions[t.indices[i]];
        const Float3 winding =
            cross(t.positions[t.indices[i + 1]] - a, t.positions[t.indices[i + 2]] - a);
        // Zero is allowed, for a triangle with no area.
        EXPECT_GE(dot(winding, t.normals[t.indices[i]]), 0.0f) << text << after;
      }
    }
  }
}

TEST(Shapes, AHalfCapIsOnePolygonWithItsCentreAtOneEnd) {
  const Mesh mesh = mesh_of("cylinder 1 2 segments 8 arc 0 180");
  // Faces 0 to 7 are the sides and 8 is the bottom cap, with 9 rim points and the centre. At 180
  // degrees the centre lies on the line between the rim's ends, so the cap stays convex and needs
  // no fan. The centre is the bottom cap's first corner and the top cap's last.
  EXPECT_EQ(mesh.faces[8].count, 10);
  EXPECT_EQ(mesh.position_at(mesh.faces[8].first), (Float3{0, -1, 0}));
  EXPECT_EQ(mesh.position_at(mesh.faces[9].end() - 1), (Float3{0, 1, 0}));
}

// The name of each face's region, or "-".
std::string regions_of(std::string_view text) {
  const Build build = built(text);
  std::string names;
  // The tests name regions with single letters, so the result has one character for each face, in
  // the mesh's order.
  for (const Face& face : build.mesh.faces) {
    names += face.region == FaceStyle::no_region ? "-" : build.region_names.at(face.region);
  }
  return names;
}

TEST(Regions, TheLastPartThatCoversASideWins) {
  // A box's faces come as left, right, bottom, top, back, front. Parts apply in the order written,
  // so front keeps b only when it follows sides. A tip's sloping faces belong to the side they
  // rise from, which is why r and k appear twice. A later uv line leaves the faces it does not
  // name as they were: top m changes one face of six.
  const std::pair<const char*, const char*> cases[] = {
      {"box 1 1 1 uv e top t bottom t", "eettee"},
      {"box 1 1 1 sides a front b", "aa--ab"},
      {"box 1 1 1 front b sides a", "aa--aa"},
      {"box 1 1 1 tip 1 right r back k ends e", "r--kr--ke"},
      {"cylinder 1 1 segments 3 arc 0 90 sides s top t cut c", "sss-tcc"},
      {"cylinder 1 1 segments 3 hole 0.5 uv a bottom b", "aaaaaaaaabbb"},
      {"lathe segments 3 top t bottom b {\nring 1 1\nring 0 1\n}", "---tb"},
      {"box 1 1 1 uv a\nuv box top m", "aaamaa"},
      {"box 1 1 1\nuv cylinder sides s top t axis x", "-tssss"},
      {"box 1 1 1\nuv planar p", "pppppp"},
      {"uv box a", ""},
  };
  for (const auto& [text, regions] : cases) EXPECT_EQ(regions_of(text), regions) << text;

  const Build build = built("box 1 1 1 top z uv y\n\nbox 1 1 1 uv x top z");
  EXPECT_THAT(build.region_names, ElementsAre("y", "z", "x"));
  EXPECT_THAT(build.region_lines, ElementsAre(0, 0, 2));
}

TEST(Regions, CornersLandAtTheirPlaceInTheRegion) {
  struct Case {
    const char* text;
    // The face is needed as well as the point, because one point has different coordinates on each
    // face that meets there.
    std::size_t face;
    Float3 corner;
    Float2 uv;
  };
  // u runs to the right and v down, so a front face's upper right corner is 1, 0. A turn of 270
  // takes u, v to 1 - v, u: 0.75, 0 becomes 1, 0.75. Around a cylinder a face that crosses the
  // seam counts on past 1: the box's right side goes from 0.875 to 1.125, not back to 0.125, which
  // would squeeze the texture in backwards. A cone's apex takes the middle of its side, 0.875
  // between 0.75 and 1. A lathe's v follows height, so 3 on the way from 4 to 0 is 0.25.
  const Case cases[] = {
      {"box 2 2 2 uv a", top_face, {-1, 1, -1}, {0, 0}},
      {"box 2 2 2 uv a", bottom_face, {-1, -1, -1}, {0, 1}},
      {"box 2 2 2 uv a", front_face, {1, 1, 1}, {1, 0}},
      {"box 2 2 2 uv a", back_face, {1, 1, -1}, {0, 0}},
      {"box 2 2 2 uv a", left_face, {-1, -1, 1}, {1, 1}},
      {"box 2 2 2 uv a", right_face, {1, -1, 1}, {0, 1}},
      {"box 2 2 2 uv a turn 90", top_face, {-1, 1, -1}, {0, 1}},
      {"box 2 2 2\nuv box a turn 180", top_face, {-1, 1, -1}, {1, 1}},
      {"cylinder 1 2 segments 4 uv a turn 270", 0, {0, 1, 1}, {1, 0.75f}},
      {"cylinder 1 2 segments 4 uv a", 0, {1, -1, 0}, {1, 1}},
      {"cylinder 1 2 segments 4 uv a", 3, {1, 1, 0}, {0, 0}},
      {"cylinder 1 2 segments 4 uv a", 4, {0, -1, 1}, {0.5f, 0}},
      {"cylinder 1 2 segments 4 uv a", 5, {0, 1, 1}, {0.5f, 1}},
      {"cylinder 1 2 segments 4 hole 0.5 uv a", 4, {0.5f, 1, 0}, {0.75f, 0.5f}},
      {"cylinder 1 2 segments 4 hole 0.5 uv a", 8, {0.5f, 1, 0}, {1, 0}},
      {"cylinder 1 2 segments 3 arc 0 90 uv a", 5, {1, 1, 0}, {0, 0}},
      {"cone 1 2 segments 4 uv a", 0, {0, 1, 0}, {0.875f, 0}},
      {"lathe segments 4 uv a {\nring 4 1\nring 3 1\nring 0 1\n}", 0, {1, 3, 0}, {1, 0.25f}},
      {"torus 2 1 segments 4 sides 4 uv a", 0, {0, 1, 2}, {0.75f, 0.75f}},
      {"plane 2 2\nuv planar a", 0, {1, 0, 1}, {1, 1}},
      {"box 2 2 2\nuv cylinder a", front_face, {1, 1, 1}, {0.875f, 0}},
      {"box 2 2 2\nuv cylinder a", right_face, {1, 1, -1}, {1.125f, 0}},
      {"box 2 2 2\nuv cylinder a axis z", top_face, {-1, 1, -1}, {0.875f, 1}},
      {"box 2 2 2\nuv cylinder a axis x", top_face, {1, 1, 1}, {0.875f, 0}},
  };
  for (const auto& [text, face, corner, uv] : cases) {
    const Mesh mesh = mesh_of(text);
    EXPECT_THAT(mesh.uv_at(corner_at(mesh, face, corner)), is_near(uv))
        << text << ", face " << face;
  }
}

}  // namespace
}  // namespace mxops
