// The mesh and the ops that reshape or paint it.
#include "built.h"

namespace mxops {
namespace {

using testing::Each;
using testing::ElementsAre;
using Points = std::vector<std::uint32_t>;

TEST(Mesh, WeldMergesPointsAndDropsWhatCollapses) {
  Mesh mesh;
  // Points 0 and 1 are equal, and 3 and 4 differ only in the sign of zero. The first face is left
  // with two distinct points and goes.
  mesh.positions = {{9, 9, 9}, {9, 9, 9}, {1, 0, 0}, {-0.0f, 1, 0}, {0, 1, 0}, {0, 0, 1}};
  mesh.add_face(Points{0, 1, 2, 2});
  mesh.add_face(Points{3, 4, 2, 5, 4}, {},
                std::vector<Float2>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
  // The result lists the old indices of the faces that stay, here 1. Points are renumbered in the
  // order the remaining faces use them, and (9, 9, 9) goes because no face needs it.
  EXPECT_THAT(mesh.weld(), ElementsAre(1));
  EXPECT_THAT(mesh.positions, ElementsAre(Float3{0, 1, 0}, Float3{1, 0, 0}, Float3{0, 0, 1}));
  EXPECT_FALSE(std::signbit(mesh.positions[0][0]));
  EXPECT_THAT(mesh.corners_of(mesh.faces[0]), ElementsAre(0, 1, 2));
  // Of a run of equal corners the first keeps its uv, and the last corner goes because it meets
  // the first again.
  EXPECT_THAT(mesh.uvs, ElementsAre(Float2{0, 0}, Float2{2, 2}, Float2{3, 3}));
}

TEST(Mesh, TintsAndUvsFollowTheirCornersWhenAFaceTurnsOver) {
  const std::string painted = "plane 2 2 uv a\ngradient x #000 #fff\n";
  const Mesh before = mesh_of(painted);
  const Mesh after = mesh_of(painted + "scale 1 -1 1");
  // Mirroring reverses the order of the corners. Without this check the loop could pass on a face
  // that never turned over, so corners are then matched by place and not by index.
  ASSERT_NE(before.corners, after.corners);
  for (std::uint32_t i = 0; i < 4; ++i) {
    const std::uint32_t moved = corner_at(after, 0, before.position_at(i));
    EXPECT_EQ(after.tint_at(moved), before.tint_at(i));
    EXPECT_EQ(after.uv_at(moved), before.uv_at(i));
  }
}

TEST(Slice, NeighboursShareTheirNewPoints) {
  const Mesh mesh = mesh_of("box 1 1 1\nslice y 8");
  // Seven cuts each add one point on the four upright edges: 8 + 7 * 4 = 36 points. The four sides
  // become eight pieces each, and with the two ends that makes 34 faces.
  EXPECT_EQ(counts_of(mesh), (MeshCounts{36, 34}));
  EXPECT_TRUE(is_closed(mesh));
  EXPECT_NEAR(volume(mesh), 1.0, 1e-6);
  // A plane has no height to cut, and one slice means no cut. In the next line the cut falls on an
  // edge that already exists.
  EXPECT_EQ(mesh_of("plane 1 1\nslice y 4\nslice x 1"), mesh_of("plane 1 1"));
  EXPECT_EQ(mesh_of("plane 1 1 segments 2\nslice x 2"), mesh_of("plane 1 1 segments 2"));
  // The cut runs through two corners.
  EXPECT_EQ(counts_of(mesh_of("cylinder 1 0 segments 4 caps top\nslice x 2")), (MeshCounts{4, 2}));
}

TEST(Slice, PiecesRunFromTheTopDownAndBlendTheirCorners) {
  const Mesh mesh = mesh_of("plane 4 2 uv a\ngradient x #000 #fff\nslice x 4");
  ASSERT_EQ(counts_of(mesh), (MeshCounts{10, 4}));
  for (std::size_t face = 0; face < 4; ++face) {
    // The share is the position along x from 0 to 1, and also the expected u and grey. Face 0
    // reaches down to 0.75, where x is 0.75 * 4 - 2 = 1, and face 3 down to 0, where x is -2.
    const float share = 0.75f - 0.25f * static_cast<float>(face);
    const std::uint32_t corner = corner_at(mesh, face, {share * 4 - 2, 0, 1});
    EXPECT_THAT(mesh.uv_at(corner), is_near(Float2{share, 1}));
    EXPECT_THAT(mesh.tint_at(corner), is_near(Float4{share, share, share, 1}));
    EXPECT_EQ(mesh.faces[face].region, 0);
  }
}

TEST(Modifiers, MovePointsWhereTheyShould) {
  // Bent by 90 degrees, the length of 1.6 becomes a quarter circle of radius 1.6 / (pi / 2) =
  // 1.0185916. The middle of the far end rises to -0.8 + 1.0185916 = 0.2185916, and its sides lie
  // 0.1 below and above that.
  const std::string beam = "box 0.2 1.6 0.2\nslice y 4\n";
  // Taper works about the middle of the mesh: with x = 5 as centre, the top corner moves from 6 to
  // 5 + 0.3. A flat plane takes the first factor. In a subdivided plane a corner keeps 3/4 of its
  // place and takes 1/8 from each neighbour, so 0.5 becomes 0.375. A corner of the closed box also
  // draws on its faces, giving 5/18.
  const std::pair<std::string, std::vector<Float3>> cases[] = {
      {"box 2 2 2 at 5 0 0\ntaper y 1 0.3", {{6, -1, 1}, {5.3f, 1, 0.3f}}},
      {"plane 2 2\ntaper y 0.5 3", {{0.5f, 0, 0.5f}}},
      {"box 4 2 2\ntwist y 90", {{2, -1, 1}, {1, 1, -2}}},
      {"box 2 2 2\ntwist z 30", {{0.3660254f, 1.3660254f, 1}}},
      {beam + "bend y 90",
       {{0.1f, -0.8f, 0.1f}, {1.0185916f, 0.1185916f, 0.1f}, {1.0185916f, 0.3185917f, -0.1f}}},
      {beam + "bend y -90", {{-1.0185916f, 0.1185916f, 0.1f}}},
      {"plane 2 2\ninflate 0.5\nmove 1 0 0\nrotate 0 0 90", {{-0.5f, 2, 1}}},
      {"plane 1 1\nsubdivide", {{0.375f, 0, 0.375f}, {0.5f, 0, 0}, {0, 0, 0}}},
      {"box 1 1 1\nsubdivide", {{5 / 18.0f, 5 / 18.0f, 5 / 18.0f}, {0.375f, 0.375f, 0}}},
      // Two squares that touch at one point, where four open edges meet.
      {"plane 1 1 at 0.5 0 0.5\nplane 1 1 at 1.5 0 1.5\nmirror x\nsubdivide", {{1, 0, 1}}},
  };
  for (const auto& [text, points] : cases) {
    for (const Float3& point : points)
      EXPECT_THAT(mesh_of(text).positions, has_point(point)) << text;
  }
}

TEST(Subdivide, MakesAQuadOfEachCorner) {
  EXPECT_EQ(counts_of(mesh_of("box 1 1 1\nsubdivide")), (MeshCounts{26, 24}));
  EXPECT_EQ(counts_of(mesh_of("subdivide 256")), MeshCounts{});
  const Mesh cone = mesh_of("cone 1 1 segments 5\nsubdivide 2");
  // The first pass makes a quad for each corner: five triangles and a base with five corners give
  // 20. The second makes four of each, 80.
  EXPECT_EQ(cone.faces.size(), 80);
  EXPECT_TRUE(is_closed(cone));

  const Mesh quads = mesh_of("plane 1 1 uv a flat\ngradient z #000 #fff\nsubdivide");
  // The old points keep their numbers 0 to 3, the middles of the edges follow as 4 to 7, and the
  // centre is 8. Each quad runs from its old corner over an edge to the centre and back over the
  // other edge.
  EXPECT_THAT(quads.corners_of(quads.faces[0]), ElementsAre(0, 4, 8, 7));
  EXPECT_THAT(quads.uvs_of(quads.faces[0]),
              ElementsAre(Float2{0, 0}, Float2{0, 0.5f}, Float2{0.5f, 0.5f}, Float2{0.5f, 0}));
  EXPECT_EQ(quads.tint_at(2), (Float4{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(FaceStyle(quads.faces[3]), (FaceStyle{0.0f, 0, 0}));
}

TEST(Paint, MultipliesOnlyWhatIsBuiltSoFar) {
  const Mesh mesh = mesh_of("plane 1 1\ntint #ff0000\ntint #808080\nplane 1 1");
  // Tints multiply as they are written, 1 * 128/255 in red, with no conversion to linear. The
  // second plane comes after both tints and stays white.
  EXPECT_THAT(mesh.tints_of(mesh.faces[0]), Each(Float4{128 / 255.0f, 0, 0, 1}));
  EXPECT_EQ(mesh.tint_at(mesh.faces[1].first), white_tint);
}

TEST(Paint, GradientsAndFacing) {
  const auto tint = [](const std::string& op, BoxFace face, const Float3& place) {
    const Mesh mesh = mesh_of("box 2 2 2\n" + op);
    return mesh.tint_at(corner_at(mesh, face, place));
  };
  const Float3 high{1, 1, 1};
  const Float3 low{1, -1, 1};
  EXPECT_EQ(tint("gradient y #000 #fff", front_face, high), white_tint);
  // The direction is brought to length 1 first, so y = 1 is a quarter of the way from 0 to 4.
  // Taken as 5 units long, it would run past the end and give white.
  EXPECT_EQ(tint("gradient 0 5 0 #000 #fff from 0 to 4", front_face, high),
            (Float4{0.25f, 0.25f, 0.25f, 1}));
  EXPECT_EQ(tint("gradient y #000 #fff from 0 to 4", front_face, low), (Float4{0, 0, 0, 1}));
  // With from equal to to there is no distance to blend over, and the first colour is used.
  EXPECT_EQ(tint("gradient y #00f #fff from 0 to 0", front_face, high), (Float4{0, 0, 1, 1}));
  EXPECT_EQ(tint("facing 0 1 0 #f00", top_face, high), (Float4{1, 0, 0, 1}));
  EXPECT_EQ(tint("facing 0 1 0 #f00", bottom_face, low), white_tint);
  // A side face is square to the direction and gets a share of 0.5. Raised to the falloff, 0.5^4 =
  // 0.0625, so white loses that much green and blue and ends at 0.9375.
  EXPECT_EQ(tint("facing 0 1 0 #f00 falloff 4", front_face, high),
            (Float4{1, 0.9375f, 0.9375f, 1}));
  EXPECT_FLOAT_EQ(tint("facing 0 1 0 #fff #000 falloff 0.5", front_face, high)[0], 0.70710677f);
}

TEST(Displace, JitterKeepsSeamsShutAndNoiseFollowsTheNormals) {
  const std::string two = "plane 1 1\nplane 1 1 at 1 0 0\n";
  Mesh jittered = mesh_of(two + "jitter 0.1 seed 3");
  EXPECT_NE(jittered, mesh_of(two + "jitter 0.1 seed 4"));
  // The planes share an edge, so two pairs of their eight points coincide. Jitter must move both
  // points of a pair alike, or the weld would leave more than six.
  jittered.weld();
  EXPECT_EQ(jittered.positions.size(), 6);

  const Float3 raised = mesh_of("plane 1 1\nnoise 0.3 0.7 octaves 2").positions[0];
  // The plane's normal points straight up, so noise may change y only; x and z must stay exactly
  // as they were.
  EXPECT_EQ(raised, (Float3{-0.5f, raised[1], -0.5f}));
  EXPECT_NE(raised[1], 0.0f);
}

}  // namespace
}  // namespace mxops
