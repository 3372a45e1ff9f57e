// Texts that nobody would write: good creatures with bytes, words and lines changed at random.
// Whatever comes of them must build, be drawn and be written, and hang together.
#include <builtin/files.h>
#include <cxops/glb.h>
#include <optext/bytes.h>
#include <optext/changed_text.h>

#include <random>

#include "fixtures.h"

namespace cxops {
namespace {

// Uses every op and most options, so that the changes below reach them all.
constexpr std::string_view everything = R"(cxop 1
param girth 0.1 0.05 0.2 0.05
mat skin #e0b090
mat gold #fc0 rough 0.3 metal 1
texture atlas.pxop
material skin
bone root from 0 0.8 0 to 0 1.2 0
bone arm.L root to 0.4 1.1 0 front 0 1 1
bone hand.L arm.L to 0.7 1 0
profile flat -1 1 -1 -1 1 -1 1 1
chain sides 4 soft uv front back relax 0.3 material skin smooth 40 caps start {
  ring root 0 $girth
  ring arm.L 0 0.1 support 0.05 1.2 soft
  ring hand.L 0 0.1 0.08 with root 0.25 uv sleeve
  ring hand.L 1 profile flat tilt 10 twist 20 offset 0.01 0
}
part crown {
  mat ruby #f00
  material gold
  cylinder 0.1 0.05 segments 8 arc 0 270 uv crown
  ~ group g {
    mat x #fff
  }
  material ruby
  sphere 0.02 at 0 $girth 0
}
attach crown hand.L at 0 0.1 0 rotate 0 45 0 scale -1 1 1 mirror
attach crown root scale 2
mirror
)";

// Mixes structure, op names, options and awkward numbers. 1e30 is finite as a float while its
// square is not, and $none names no parameter of the text above.
constexpr std::string_view words[] = {
    "{",    "}",    "~",       " # ",   "$girth", "$none", "-1",     "0",      "1e30",    "-0",
    "nan",  "1e-3", "ring",    "bone",  "chain",  "part",  "attach", "mirror", "profile", "with",
    "soft", "uv",   "support", "front", "to",     "from",  "at",     "scale",  "sides",   "32",
    "3",    "a.L",  "root",    "crown", "flat",   "(",     ")",      "\r",     "\t",      "mat"};

// The generator is taken by reference, so each call carries its sequence on and yields a different
// change.
std::string changed(std::string text, std::mt19937& random) {
  return optext::testing::changed_text(std::move(text), words, random);
}

// An ASSERT leaves just this function, so the caller has to look for a fatal failure itself. The
// trace prints the text that led to it.
void expect_whole(const std::string& text) {
  SCOPED_TRACE(text);
  const Creature creature = build_str(text);
  const mxops::Mesh& mesh = creature.mesh;
  ASSERT_EQ(creature.skin.size(), mesh.positions.size());
  for (const mxops::Face& face : mesh.faces) {
    for (const std::uint32_t point : mesh.corners_of(face)) ASSERT_LT(point, mesh.positions.size());
    ASSERT_LT(face.material, creature.materials.size());
    if (face.region != mxops::Face::no_region) {
      ASSERT_LT(face.region, creature.region_names.size());
    }
  }
  for (const SkinWeights& skin : creature.skin) {
    ASSERT_LT(skin.first.bone, creature.bones.size());
    // A vertex on one bone has a second weight of zero, and the bone named beside it then means
    // nothing.
    ASSERT_TRUE(skin.second.weight == 0.0f || skin.second.bone < creature.bones.size());
  }
  for (std::size_t i = 0; i < creature.bones.size(); ++i) {
    if (creature.bones[i].parent) {
      // A parent stands before its children, so one pass in order can place the whole skeleton.
      ASSERT_LT(*creature.bones[i].parent, i);
    }
  }
  // Parameters and materials are read ahead of the other ops, yet the problems must come out in
  // line order.
  ASSERT_TRUE(std::ranges::is_sorted(creature.problems, {}, &optext::LineError::line));

  const SkinnedTriangles drawn = creature.triangles();
  ASSERT_EQ(drawn.skin.size(), drawn.tris.vertex_count());
  for (const std::uint32_t index : drawn.tris.indices) ASSERT_LT(index, drawn.tris.vertex_count());

  const optext::Bytes file = glb::write(creature);
  optext::ByteReader reader(file);
  ASSERT_TRUE(reader.accept("glTF"));
  // Steps over the version, which stands between the magic and the total length in a glb header.
  reader.bytes(4);
  ASSERT_EQ(reader.le<std::uint32_t>(), file.size());
}

TEST(AnyText, BuildsAndIsWrittenWholeAndConsistent) {
  std::vector<std::string_view> sources = builtin::documents("cxop");
  sources.push_back(everything);
  // The starting text must itself build without a problem and make faces, or the changes would
  // exercise little.
  ASSERT_THAT(build_clean(std::string(everything)).mesh.faces, testing::Not(testing::IsEmpty()));

  // A fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(3);
  for (int i = 0; i < 1500; ++i) {
    expect_whole(changed(std::string(sources[random() % sources.size()]), random));
    // Stops at the first broken text instead of repeating the failure for the rest.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace cxops
