#include <builtin/files.h>
#include <optext/format.h>

#include "fixtures.h"

namespace cxops {
namespace {

using testing::ElementsAre;

TEST(Language, EachFaultIsReportedOnItsLineAndTheRestBuilds) {
  struct Case {
    std::string text;  // Follows two_bones, so it begins on line 3.
    std::string problem;
  };
  const auto ring = [](const char* line) {
    return optext::format("chain {{\nring a 0 1\n{}\n}}", line);
  };
  // Each text must give exactly one problem, so a fault may not set off others further down.
  const Case cases[] = {
      {"cxop 2", "3: this reads cxop 1"},
      {"}", R"(3: "}" is not a creature op)"},
      {"{\nnonsense\n}", R"(3: "{" is not a creature op)"},
      {"texture", "3: texture needs a path"},
      {"material", "3: material needs a name"},
      {"material x", R"(3: there is no material named "x")"},
      {"param", "3: param needs a name"},
      {"param p", "3: param needs a default"},
      {"param p 1 0 inf", R"(3: "inf" is not a number)"},
      {"param p 1\nparam p 2", "4: p is declared twice"},
      {"mat m #fff\nmat n red", R"(4: "red" is not a colour: #RRGGBB or #RRGGBBAA)"},
      {"bone", "3: bone needs a name"},
      {"bone a to 1 1 1", R"(3: there is already a bone named "a")"},
      {"bone c d to 1 1 1", R"(3: there is no bone named "d" above)"},
      {"bone c a to 1 1 1\t# tab", R"(3: bone does not take "#")"},
      {"bone c to 1 1 1", "3: a bone without a parent needs from X Y Z"},
      {"bone c a", "3: bone needs to X Y Z"},
      {"bone c a to 0 1 0", "3: a bone needs some length"},
      {"bone c a to 1 1 1 front 0 0 0", "3: front needs a direction"},
      {"bone c a to $q 1 1", R"(3: no param named "q")"},
      {"profile", "3: profile needs a name"},
      {"profile p 0 0 1 1 2", "3: a profile is three or more X Z pairs"},
      {"part", "3: part needs a name"},
      {"chain wide", R"(3: chain does not take "wide")"},
      {"chain caps top", R"(3: caps is both, start, end or none, not "top")"},
      {"chain sides 3.5", "3: sides is a whole 3 to 32"},
      {"chain uv", "3: chain needs a region"},
      {ring("~~ ring b 1 1"), "3: a chain needs two rings or more"},
      {ring("bone c"), R"(5: a chain holds ring lines, not "bone")"},
      {ring("ring b"), "5: ring needs its place along the bone"},
      {ring("ring b 1"), "5: a ring needs a size or a profile"},
      {ring("ring b 1 1 #x"), R"(5: ring does not take "#x")"},
      {ring("ring b 1 1 with a 1.5"), "5: a weight is 0 to 1"},
      {ring("ring b 1 profile p"), R"(5: there is no profile named "p" above)"},
      {ring("ring b 0 1 support 0"), "5: support takes a distance and a scale above 0"},
      {ring("ring b 0 1 support 0.5"), "5: support reaches past the middle of a bone"},
      {ring("ring b 1 1 support 0.1"),
       "5: support is for a ring at a joint: 0 along a bone with a parent, or 1 along one with "
       "the next ring's bone its child"},
      {"profile p 0 0 1 0 0 1\n" + ring("ring b 1 profile p"),
       "6: profile p has 3 corners and the chain 6 sides"},
      {"chain {\nring a 0 0\nring a 1 0\n}", "3: the chain made no faces"},
      {"attach p a", R"(3: there is no part named "p" above)"},
      {"attach p a scale 1 2", "3: attach needs scale X Y Z"},
      {"attach p a big", R"(3: attach does not take "big")"},
      {"param u 1\nparam v 2\nmat m #fff\nmat n #000\npart p {\n\n  box $u $v 1\n  blob\n}\nattach "
       "p a",
       R"(10: part p: unknown op "blob")"},
  };
  for (const auto& [text, problem] : cases) {
    // The bone after the faulty text shows that reading went on: with the first two it makes
    // three, and none may come from the text itself.
    const Creature creature = build_str(two_bones + text + "\nbone last a to 5 5 5");
    EXPECT_THAT(problems_of(creature), ElementsAre("line " + problem));
    EXPECT_EQ(creature.bones.size(), 3u) << text;
    // A chain or part with a fault leaves no vertices behind.
    EXPECT_TRUE(creature.mesh.positions.empty()) << text;
  }
}

TEST(Language, ParametersAndMaterialsHoldWhereverTheyStand) {
  // $tall and red are used above the lines that declare them. The chain that is off holds
  // nonsense, which must go unread.
  const std::string text =
      "bone a from 0 0 0 to 0 $tall*2 0 # the spine\n"
      "chain material red {\nring a 0 1\nring a 1 1\n}\n"
      "~ chain {\nnonsense\n}\n"
      "mat grey #888\nmat red #f00\nparam tall 1 0.5 2 0.25";
  // Without given values the default of 1 holds, and the tail stands at 1 * 2.
  EXPECT_EQ(build_clean(text).bones[0].tail[1], 2.0f);

  // The name that is not declared is passed over and the first `tall` wins. From 0.5 in steps of
  // 0.25, 1.3 settles on 1.25, which doubled gives 2.5.
  const std::pair<std::string, float> values[] = {{"other", 9.0f}, {"tall", 1.3f}, {"tall", 2.0f}};
  const Creature creature = build_str(text, values);
  EXPECT_EQ(creature.bones[0].tail[1], 2.5f);
  EXPECT_EQ(creature.materials[creature.mesh.faces[0].material].name, "red");
}

TEST(Language, TheReferencesExamplesBuild) {
  const std::vector<std::string_view> examples = builtin::code_blocks("docs/cxop.md", "cxop");
  // Pins the number of examples, so that the loop below cannot pass by finding none.
  EXPECT_EQ(examples.size(), 2u);
  for (const std::string_view example : examples)
    EXPECT_GT(volume_of(build_clean(std::string(example))), 0.0f);
}

TEST(Parts, AreHungOnTheirBoneWithTheirMaterialsAndRegions) {
  const Creature creature =
      build_clean(two_bones +
                  "mat skin #fff\npart p {\nmat gold #fc0\nmaterial gold\nbox 1 1 1 uv face\n}\n"
                  "attach p b at 1 0 0 scale -2 1 1\nattach p a");
  // The origin of b is its head at y = 1. The box is 2 wide after scaling and centred at x = 1, so
  // it reaches 2, and 1.5 in height.
  EXPECT_EQ(creature.mesh.bounds()->max, (mxops::Float3{2.0f, 1.5f, 0.5f}));
  // The boxes have volumes 2 and 1. The negative scale must not turn the first inside out, or its
  // volume would be taken away instead.
  EXPECT_NEAR(volume_of(creature), 3.0f, 1e-5f);
  EXPECT_EQ(creature.skin.front(), (SkinWeights{{1, 1.0f}}));
  // Skin and gold, with gold entered once although the part is attached twice.
  ASSERT_EQ(creature.materials.size(), 2u);
  EXPECT_EQ(creature.mesh.faces.back().material, 1);
  EXPECT_THAT(creature.region_names, ElementsAre("face"));
}

TEST(Parts, WithoutAnyMaterialTakeTheDefault) {
  const Creature creature =
      build_clean(two_bones + "part p {\n~ group g {\nmat x #fff\n}\nbox 1 1 1\n}\nattach p a");
  EXPECT_THAT(creature.materials, ElementsAre(mxops::Material{}));
  EXPECT_EQ(creature.mesh.faces.size(), 6u);
}

TEST(Parts, ReportTheirProblemsOnceHoweverOftenAttached) {
  const Creature creature =
      build_str(two_bones + "mat m red\npart p {\nblob\n}\npart q {\nbox 1 1 1\n}\n" +
                "attach p a\nattach q a\nattach p b\nattach q b");
  EXPECT_THAT(problems_of(creature),
              ElementsAre(R"(line 3: "red" is not a colour: #RRGGBB or #RRGGBBAA)",
                          R"(line 5: part p: unknown op "blob")",
                          R"(line 10: part p: "red" is not a colour: #RRGGBB or #RRGGBBAA)"));
  EXPECT_TRUE(creature.mesh.faces.empty());
}

TEST(Parts, SeeEveryParameterAndMaterialOfTheCreature) {
  // Parts p, q and r are sound; s, t and u each hold one fault and add no faces. In s, $x-y is
  // read as $x less something, so the name looked for is x, although x-y is declared.
  const Creature creature =
      build_str(two_bones + "mat a #f00\nmat b #0f0\nmat c-d #00f\nparam w 3\nparam x-y 1\n" +
                "part p {\nbox 1 1 1\n}\npart q {\nmaterial c-d\nbox 1 1 1\n}\n" +
                "part r {\ngroup g {\nbox 1 1 1\n}\nplace g a>b\n}\npart s {\nbox $w 1 $x-y\n}\n" +
                "part t {\nmat b #fff\n}\npart u {\nparam w 1\n}\n" +
                "attach p a\nattach q a\nattach r a\nattach s a\nattach t a\nattach u a");
  EXPECT_THAT(problems_of(creature),
              ElementsAre(R"(line 22: part s: no param named "x")",
                          R"(line 25: part t: material "b" is already defined)",
                          R"(line 28: part u: param "w" is already declared)"));
  // Three boxes of six faces. The first takes the first material, the second names c-d, and the
  // third has a swapped for b as it is placed.
  ASSERT_EQ(creature.mesh.faces.size(), 18u);
  EXPECT_EQ(creature.mesh.faces[0].material, 0);
  EXPECT_EQ(creature.mesh.faces[6].material, 2);
  EXPECT_EQ(creature.mesh.faces[12].material, 1);
}

// The first attach has no room for the part and its twin, and the second, without the twin,
// builds it again.
TEST(Parts, ThatFoundNoRoomAreTheSameWhenTheyFit) {
  // The plane has 256 * 256 = 65536 faces and the array makes 17 of them, 1114112 in all. One copy
  // fits under 2097152, while two make 2228224.
  const std::string big = two_bones +
                          "bone c.L a to 1 1 0\npart p {\nmat gold #fc0\nmaterial gold\n"
                          "plane 1 1 segments 256 uv top\narray 17 0 1 0\n}\n";
  const Creature refused_first = build_str(big + "attach p c.L mirror\nattach p c.L");
  EXPECT_THAT(problems_of(refused_first),
              ElementsAre("line 10: that makes more than 2097152 faces"));
  // The refused attach must leave no trace: mesh, materials and regions equal those of a text that
  // never had it.
  const Creature only = build_clean(big + "attach p c.L");
  EXPECT_TRUE(refused_first.mesh == only.mesh);
  EXPECT_EQ(refused_first.materials, only.materials);
  EXPECT_EQ(refused_first.region_names, only.region_names);
}

// The limb hangs on .L bones and is to be twinned. The chain on a merely mentions arm.L in a
// `with`, and must not be.
TEST(Mirror, TwinsLeftBonesAndTheirPiecesOnce) {
  const std::string limb = "chain uv arm {\nring arm.L 0 0.2\nring hand.L 1 0.2\n}\n";
  const std::string text = two_bones +
                           "bone arm.L a to 1 1 0\nbone hand.L arm.L to 2 1 0 front 1 0 1\n" +
                           "chain {\nring a 0 1 with arm.L 0\nring a 1 1\n}\n" + limb;
  const Creature left = build_clean(text);
  // The second `mirror` finds the twins in place and adds nothing.
  const Creature both = build_clean(text + "mirror\nmirror");
  ASSERT_EQ(both.bones.size(), 6u);
  // The twin of arm.L hangs on a itself, as a has no side, while hand.R hangs on the new arm.R,
  // bone 4.
  EXPECT_EQ(both.bones[4].parent, 0);
  const Bone& hand = left.bones[3];
  // Head, tail and front all have their x negated.
  EXPECT_EQ(both.bones[5],
            (Bone{4, "hand.R", {-1, 1, 0}, {-2, 1, 0}, {-hand.front[0], 0, hand.front[2]}}));

  // The limb alone, to measure how much the mirror should have added.
  const Creature arm = build_clean(
      two_bones + "bone arm.L a to 1 1 0\nbone hand.L arm.L to 2 1 0 front 1 0 1\n" + limb);
  EXPECT_EQ(both.mesh.faces.size(), left.mesh.faces.size() + arm.mesh.faces.size());
  EXPECT_NEAR(volume_of(both), volume_of(left) + volume_of(arm), 1e-5f);
  EXPECT_EQ(both.skin.back().first.bone, 5);
  // Mirroring reverses the corners of a face to keep it facing outward, so the twin's coordinates
  // match when read from the back.
  const auto source = left.mesh.uvs_of(left.mesh.faces.back());
  EXPECT_TRUE(
      std::equal(source.rbegin(), source.rend(), both.mesh.uvs_of(both.mesh.faces.back()).begin()));
}

TEST(Mirror, AnAttachedTwinUsesAHandWrittenBoneOrStaysOnACentralOne) {
  // The ears are bones 2 and 3, the right one first, and both are written by hand, so the mirror
  // has no bone to add.
  const Creature creature =
      build_clean(two_bones +
                  "bone ear.R b to -1 3 0\nbone ear.L b to 1 3 0\npart p {\nbox 1 1 1\n}\n"
                  "attach p ear.L mirror\nattach p b at 3 0 0 mirror\nmirror");
  EXPECT_EQ(creature.bones.size(), 4u);
  // Four boxes of eight vertices: each attach and its twin. The final `mirror` adds no further
  // copies.
  ASSERT_EQ(creature.skin.size(), 32u);
  // The second box, the twin of the one on ear.L, sits on ear.R.
  EXPECT_EQ(creature.skin[8].first.bone, 2);
  // A central bone has no other side, so this twin stays on b and moves from x = 3 to x = -3,
  // which puts its far face at -3.5.
  EXPECT_EQ(creature.skin[24].first.bone, 1);
  EXPECT_EQ(creature.mesh.bounds()->min[0], -3.5f);
}

TEST(Limits, ALineThatWouldPassOneAddsNothing) {
  const Creature crowded = build_str(two_bones +
                                     "bone c.L a to 1 1 0\npart p {\nplane 1 1 segments 256\narray "
                                     "17 0 1 0\n}\nattach p c.L mirror");
  EXPECT_THAT(problems_of(crowded), ElementsAre("line 8: that makes more than 2097152 faces"));
  // The twin bone c.R must not be left behind when its piece is refused.
  EXPECT_EQ(crowded.bones.size(), 3u);

  // The root and max_bones children are one bone too many, so the last child is refused. After
  // that `mirror` has no room either for the twin of root.L, the one bone with a side.
  std::string text = "bone root.L from 0 0 0 to 0 1 0\n";
  for (std::size_t i = 0; i < max_bones; ++i)
    text += optext::format("bone b{} root.L to 1 1 1\n", i);
  EXPECT_THAT(problems_of(build_str(text + "mirror")),
              ElementsAre("line 65537: too many bones", "line 65538: too many bones"));

  text = two_bones + "chain";
  // Names one region more than the limit, all on a single line. The last is refused, and those up
  // to the limit stay.
  for (std::size_t i = 0; i <= mxops::max_regions; ++i) text += optext::format(" uv r{}", i);
  const Creature painted = build_str(text);
  EXPECT_THAT(problems_of(painted), ElementsAre("line 3: too many texture regions"));
  EXPECT_EQ(painted.region_names.size(), mxops::max_regions);
}

}  // namespace
}  // namespace cxops
