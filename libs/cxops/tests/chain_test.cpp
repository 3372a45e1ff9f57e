/*
 * Builds small chains on the two upright bones and checks their corners, volumes, skin weights,
 * support rings and texture coordinates. The helpers wrap options and ring lines into a full
 * creature text, and a problem reported while building fails the test. Expected corners are given
 * in ring order, since the sweep adds vertices ring by ring and caps add none.
 */
#include <optext/format.h>

#include "fixtures.h"

namespace cxops {
namespace {

using mxops::Float2;

Creature chain(std::string_view options, std::string_view rings) {
  return build_clean(two_bones + optext::format("chain {} {{\n{}\n}}", options, rings));
}

// Compares x and z and leaves the height alone. `first` is the index of a vertex, not of a ring.
void expect_corners(const Creature& creature, std::size_t first,
                    const std::vector<Float2>& corners) {
  for (std::size_t k = 0; k < corners.size(); ++k) {
    EXPECT_NEAR(creature.mesh.positions.at(first + k)[0], corners[k][0], 1e-5f) << k;
    EXPECT_NEAR(creature.mesh.positions.at(first + k)[2], corners[k][1], 1e-5f) << k;
  }
}

// One entry a ring of a three-sided chain.
std::vector<SkinWeights> weights(std::string_view options, std::string_view rings) {
  const Creature creature = chain(optext::format("sides 3 {}", options), rings);
  std::vector<SkinWeights> by_ring;
  // Three vertices make a ring here, so a step of 3 takes the first of each. A ring that is a
  // point would add one vertex and put this out of step.
  for (std::size_t i = 0; i < creature.skin.size(); i += 3) by_ring.push_back(creature.skin[i]);
  return by_ring;
}

constexpr SkinWeights on_a{{0, 1.0f}};
constexpr SkinWeights on_b{{1, 1.0f}};
constexpr SkinWeights mostly_a{{0, 0.75f}, {1, 0.25f}};
constexpr SkinWeights mostly_b{{1, 0.75f}, {0, 0.25f}};
// The halves differ in order alone: the ring's own bone comes first when the weights are equal.
constexpr SkinWeights half_a{{0, 0.5f}, {1, 0.5f}};
constexpr SkinWeights half_b{{1, 0.5f}, {0, 0.5f}};

TEST(Chain, Sections) {
  const char* const rings = "ring a 0 4 8\nring a 1 4 8 twist 90 offset 1 0";
  // The corners stand at 150, 270 and 30 degrees. They reach 0.866 across and 1 to the front, and
  // are stretched to 2 and 4, half of the size.
  expect_corners(chain("sides 3", rings), 0, {{-2, 2}, {0, -4}, {2, 2}});
  expect_corners(chain("sides 6", rings), 0, {{-1, 4}, {-2, 0}, {-1, -4}, {1, -4}, {2, 0}, {1, 4}});
  // In the second ring the twist of 90 turns corner (-2, 4) to (-4, -2), and the offset of 1 along
  // the turned across, now +Z, brings it to (-4, -1).
  expect_corners(chain("sides 4", rings), 0,
                 {{-2, 4}, {-2, -4}, {2, -4}, {2, 4}, {-4, -1}, {4, -1}});

  const Creature shaped = build_clean(
      two_bones +
      "profile p -1 1 0 -3 1 1\nchain sides 3 {\nring a 0 profile p\nring a 1 4 2 profile p\n}");
  // The profile is 2 wide and 4 deep, so size 4 by 2 scales it by 2 and 0.5. The first ring has no
  // size and keeps the corners as typed.
  expect_corners(shaped, 0, {{-1, 1}, {0, -3}, {1, 1}, {-2, 0.5f}, {0, -1.5f}, {2, 0.5f}});
}

TEST(Chain, FacesOutwardWithItsRingsInEitherOrder) {
  // A square of side 1 along both bones, 2 high. Listed from the other end it must have the same
  // positive volume.
  EXPECT_NEAR(volume_of(chain("sides 4", "ring a 0 1\nring b 1 1")), 2.0f, 1e-5f);
  EXPECT_NEAR(volume_of(chain("sides 4", "ring b 1 1\nring a 0 1")), 2.0f, 1e-5f);
  const Creature spike = chain("sides 4", "ring a 0 3\nring a 1 0");
  // Four triangles and one cap; the tip is a point and gets none. The volume is 3 * 3 * 1 / 3.
  EXPECT_EQ(spike.mesh.faces.size(), 5u);
  EXPECT_NEAR(volume_of(spike), 3.0f, 1e-5f);
}

TEST(Chain, Weights) {
  using testing::ElementsAre;
  const char* const elbow = "ring a 0 1\nring a 0.5 1\nring b 0 1\nring b 0.5 1\nring b 1 1";
  // The ring at the head of b is shared evenly even without `soft`, which adds the quarter shares
  // on either side of it.
  EXPECT_THAT(weights("", elbow), ElementsAre(on_a, on_a, half_b, on_b, on_b));
  EXPECT_THAT(weights("soft", elbow), ElementsAre(on_a, mostly_a, half_b, mostly_b, on_b));
  EXPECT_THAT(weights("soft", "ring a 0 1\nring a 1 1\nring b 1 1"),
              ElementsAre(mostly_a, half_a, mostly_b));
  // With no ring at the joint itself, the two rings beside it are eased, `soft` or not.
  EXPECT_THAT(weights("", "ring a 0.5 1\nring b 0.5 1"), ElementsAre(mostly_a, mostly_b));
  // `with` has the last word: the weight 1 moves the first ring wholly to b, and the weight 0
  // undoes the sharing at the joint.
  EXPECT_THAT(weights("", "ring a 0 1 with b 1\nring a 0.5 1 with b 0.75\nring b 0 1 with a 0"),
              ElementsAre(on_b, mostly_b, on_b));
  // One ring line is enough, as its support adds a ring on either side, and `soft` there eases
  // those two.
  EXPECT_THAT(weights("", "ring b 0 1 support 0.1 soft"), ElementsAre(mostly_a, half_b, mostly_b));
}

TEST(Chain, SupportRingsLeanTowardTheirNeighbours) {
  const Creature creature = chain("sides 4", "ring a 0 0\nring b 0 4 support 0.25 2\nring b 1 8");
  // The point, then four rings of four corners: support, joint, support and end.
  ASSERT_EQ(creature.mesh.positions.size(), 17u);
  EXPECT_EQ(creature.mesh.positions[1][1], 0.75f);
  // Three quarters of the way from the point to a half width of 2 is 1.5, and the support's scale
  // of 2 makes it 3. On the far side, a quarter of the way from 2 to 4 is 2.5, which becomes 5.
  expect_corners(creature, 1, {{-3, 3}});
  EXPECT_EQ(creature.mesh.positions[9][1], 1.25f);
  expect_corners(creature, 9, {{-5, 5}});
}

TEST(ChainUv, ShowsTheFrontAndTheMirroredBack) {
  const Creature creature =
      chain("sides 6 relax 0 uv front back", "ring a 0 2\nring a 1 2 uv head\nring b 1 2");
  const mxops::Mesh& mesh = creature.mesh;
  // Two bands of six faces, ahead of the caps; from the seventh on, the second ring's `uv` holds.
  for (const mxops::Face& face : std::span(mesh.faces).first(12)) {
    float z = 0.0f;
    for (const std::uint32_t point : mesh.corners_of(face)) z += mesh.positions[point][2];
    const bool is_head = &face >= &mesh.faces[6];
    EXPECT_EQ(creature.region_names[face.region], is_head ? "head" : z > 0 ? "front" : "back");
    for (std::uint32_t corner = face.first; corner < face.end(); ++corner) {
      const mxops::Float3& p = mesh.position_at(corner);
      // The back runs the other way across, so its u falls as x grows.
      EXPECT_NEAR(mesh.uvs[corner][0], 0.5f + (z > 0 ? p[0] : -p[0]) / 2.0f, 1e-5f);
      EXPECT_NEAR(mesh.uvs[corner][1], (is_head ? 2.0f : 1.0f) - p[1], 1e-5f);
    }
  }
}

TEST(ChainUv, StandsALimbUprightTheShorterWay) {
  const auto v_at_shoulder = [](const char* tail) {
    const std::string text =
        optext::format("bone a from 0 0 0 to {}\nchain uv r {{\nring a 0 0\nring a 1 1\n}}", tail);
    const mxops::Mesh mesh = build_clean(text).mesh;
    // The first ring is a point and thus vertex 0. This finds a corner that uses it and reads its
    // v.
    return mesh.uvs[std::ranges::find(mesh.corners, 0u) - mesh.corners.begin()][1];
  };
  // A limb that falls, however slightly, has its shoulder at the top, where v is 0. A level one is
  // laid out as if it rose.
  EXPECT_EQ(v_at_shoulder("1 -0.1 0"), 0.0f);
  EXPECT_EQ(v_at_shoulder("1 0 0"), 1.0f);
}

TEST(ChainUv, RelaxingMovesOnlyInnerCornersAndOnlyAcross) {
  const char* const rings = "ring a 0 1\nring a 0.5 2 offset 0.5 0\nring a 1 1";
  const mxops::Mesh plain = chain("caps none uv r relax 0", rings).mesh;
  const mxops::Mesh half = chain("caps none uv r", rings).mesh;
  const mxops::Mesh full = chain("caps none uv r relax 3", rings).mesh;
  for (std::size_t i = 0; i < plain.uvs.size(); ++i) {
    const mxops::Float3& p = plain.position_at(i);
    // The middle ring's corners at z = 0 lie where front and back meet and must stay put, as must
    // the end rings.
    const bool inner = p[1] == 0.5f && std::abs(p[2]) > 0.1f;
    EXPECT_EQ(full.uvs[i][0] != plain.uvs[i][0], inner);
    // Without a `relax` option the corners move half as far as with `relax 3`.
    EXPECT_NEAR(half.uvs[i][0], (plain.uvs[i][0] + full.uvs[i][0]) / 2.0f, 1e-6f);
    EXPECT_EQ(full.uvs[i][1], plain.uvs[i][1]);
  }
}

}  // namespace
}  // namespace cxops
