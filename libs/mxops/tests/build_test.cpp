// Running documents: parameters, blocks, materials, refusals and limits.
#include <mxops/glb.h>

#include "built.h"
#include "every_op.h"
#include "interpreter/state.h"

namespace mxops {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Build, ARefusedLineIsReportedAndChangesNothing) {
  // 65536 faces times 17 is 1114112, over half the limit, so doubling them is refused.
  const std::string big = "plane 1 1 segments 256\narray 17\n";
  // A cylinder of no height is two caps of 256 corners, so this makes 512 * 256 * 129 = 16908288
  // corners, over half the corner limit. The faces are only 66048, which lets some cases reach the
  // corner limit first.
  const std::string many_corners = "cylinder 1 0 segments 256\narray 256\narray 129\n";
  const std::string faces = "that makes more than 2097152 faces";
  const std::string corners = "that makes more than 33554432 face corners";
  struct Case {
    std::string before, line, message;
  };
  // A level of subdivision makes 4 faces of each, so 10 levels on a box give 6 * 4^10 = 6291456.
  // At 256 levels the count stops at the largest 64-bit value and does not wrap around to a small
  // one that would pass.
  const Case cases[] = {
      {"", "mxop 2", "this is MXOP version 2; this reader knows version 1"},
      {"param a 1\n", "param a 2", "param \"a\" is already declared"},
      {"mat a #fff\n", "mat a #000", "material \"a\" is already defined"},
      {"", "material a", "no material named \"a\""},
      {"texture a\n", "texture b", "a model has one texture: this is its second texture line"},
      {"group a {\n", "group b {", "groups do not nest: close the one before with }"},
      {"group a {\n}\n", "group a {", "group \"a\" is already defined"},
      {"group a {\n", "place a", "group \"a\" cannot place itself"},
      {"", "place a", "no group named \"a\" above this line"},
      {"group a {\nbox 1 1 1\n}\n", "place a default>b", "no material named \"b\""},
      {"", "}", "} without a group"},
      {"", "ring 0 1", "a ring goes inside a lathe or loft block"},
      {"lathe {\n", "box 1 1 1", "only ring lines go inside a lathe: close it with } first"},
      {"\nloft {\nring 0 1\n", "}", "a loft needs two rings at least (line 2)"},
      {"box 1 1 1\n", "subdivide 10", "10 levels make 6291456 faces, more than 2097152"},
      {"box 1 1 1\n", "subdivide 256",
       "256 levels make 18446744073709551615 faces, more than 2097152"},
      {big, "array 2", "2 copies make more than 2097152 faces"},
      {big, "slice x 2", "2 slices could make more than 2097152 faces"},
      {big, "mirror x", faces},
      {"plane 1 1 segments 256\narray 32\n", "plane 1 1", faces},
      {"group a {\n" + big + "}\nplace a\n", "place a", faces},
      {many_corners, "array 16", corners},
      {many_corners, "array 256", "256 copies make more than 2097152 faces"},
      {many_corners, "mirror x", corners},
  };
  for (const auto& [before, line, message] : cases) {
    const Build build = build_all(before + line);
    // The refused line is the last, so its entry in counts must equal the one before it.
    const std::size_t last = build.counts.size() - 1;
    ASSERT_THAT(build.errors, testing::Not(IsEmpty())) << before << line;
    // Only the first error is compared, since a block that `before` leaves open can add another.
    EXPECT_EQ(build.errors[0], (LineError{message, last})) << build.errors[0].text();
    EXPECT_EQ(build.counts[last], last == 0 ? MeshCounts{} : build.counts[last - 1]) << line;
  }
}

// The groups of other builds, as of a creature's other parts, are given; the box in the group
// here has 6 faces and 24 corners, and leaves the groups' totals no room.
TEST(Build, EveryOpThatGrowsAGroupKeepsToTheGroupsTotals) {
  // Leaves room for exactly the two boxes, 2 * 6 faces or 2 * 24 corners, so whatever the line
  // adds is too much.
  const GroupsHeld full_of_faces{max_group_faces - 12, 0};
  const GroupsHeld full_of_corners{0, max_group_corners - 48};
  const std::string faces = "the groups hold at most 2097152 faces in all";
  const std::string corners = "the groups hold at most 8388608 face corners in all";
  const char* lines[] = {"box 1 1 1",
                         "place h",
                         "mirror x",
                         "array 2",
                         "subdivide",
                         "slice y 2",
                         "lathe segments 3 {\nring 0 1\nring 1 1\n}"};
  for (const char* line : lines) {
    for (const auto& [elsewhere, message] :
         {std::pair{full_of_faces, faces}, std::pair{full_of_corners, corners}}) {
      // The same line stands twice: in the group, where it must be refused, and after it, where
      // the groups' totals do not apply.
      const std::string text = std::string("group h {\nbox 1 1 1\n}\ngroup g {\nbox 1 1 1\n") +
                               line + "\n}\nplace g\n" + line;
      const Document document = Document::parse(text);
      const Build build = document.build_with(document.lines.size(), {}, elsewhere);
      // Counted from 0, the line under test is 5. A lathe makes its faces at its closing }, three
      // lines on.
      const std::size_t refused = std::string_view(line).starts_with("lathe") ? 8 : 5;
      EXPECT_THAT(error_texts(build.errors),
                  ElementsAre(optext::format("line {}: {}", refused + 1, message)))
          << line;
      EXPECT_EQ(build.groups.at(1).mesh.faces.size(), 6u) << line;
      EXPECT_GT(build.mesh.faces.size(), 6u) << "outside the groups the line runs: " << line;
    }
  }
  const Document exact = Document::parse("group h {\nbox 1 1 1\n}");
  // Filling the totals to the last face and corner is still allowed.
  const Build build = exact.build_with(3, {}, {max_group_faces - 6, max_group_corners - 24});
  EXPECT_THAT(build.errors, IsEmpty());
}

// These two are refused before they are built, by their size as built.
TEST(Build, PlanesAndSpheresAreTheSizeThatTheirRefusalCounts) {
  for (const std::uint64_t n : {1u, 2u, 7u, 64u, 256u}) {
    // Tiny spheres, and the plane of no width below, must not lose faces, or the count made
    // beforehand would be wrong.
    for (const char* radius : {"1e-20", "0.001", "1000000"}) {
      const Build sphere = built(optext::format("sphere {} segments {}", radius, n));
      EXPECT_EQ(sphere.mesh.faces.size(), 8 * n * n) << radius << " " << n;
      EXPECT_EQ(sphere.mesh.corners.size(), 24 * n * n) << radius << " " << n;
    }
    const Build plane = built(optext::format("plane 0 1 segments {}", n));
    EXPECT_EQ(plane.mesh.faces.size(), n * n);
    EXPECT_EQ(plane.mesh.corners.size(), 4 * n * n);
  }
  // 65536 * 32 is the limit itself, so the sphere has no room. Its region name is listed even so.
  const Build refused = build_all("plane 1 1 segments 256\narray 32\nsphere 1 uv rock");
  EXPECT_THAT(error_texts(refused.errors),
              ElementsAre("line 3: that makes more than 2097152 faces"));
  EXPECT_THAT(refused.region_names, ElementsAre("rock"));
}

// The ops of a binary file reach the interpreter without the parser's checks.
TEST(Build, ChecksArcsAndHolesItself) {
  // Round clamps a span without a word, to 0 for 90 to 45, so a bad arc must be refused before a
  // shape is made from it.
  const std::pair<Shape::Kind, const char*> cases[] = {
      {Torus{.arc = {90, 45}},
       "arc 90 45: the second angle must be past the first, at most 360 on"},
      {Cone{.arc = {0, 360.5f}},
       "arc 0 360.5: the second angle must be past the first, at most 360 on"},
      {Cylinder{.radius = -0.3f, .hole = 0.5f},
       "the hole (0.5) must be from 0 to below the radius (-0.3)"},
      {Cylinder{.radius = 1, .hole = 0.5f, .tip = {0, 1}},
       "a pipe has no tip: leave out the hole or the tip"},
  };
  for (const auto& [kind, message] : cases) {
    BuildState state;
    EXPECT_EQ(apply_op(state, Shape{kind}), optext::Failure(message));
  }
}

TEST(Build, NamesStopWhereTheirIndicesWouldWrap) {
  BuildState state;
  for (std::size_t i = 0; i < max_materials; ++i)
    ASSERT_TRUE(push_material(state, {std::to_string(i)}));
  EXPECT_EQ(apply_op(state, Mat{"more"}), optext::Failure("too many materials"));

  UvMap map;
  // The names are the indices they should get, with one more than fits. Those before it stay after
  // the refusal, which is why "65534" can be used next and has that index.
  for (std::size_t i = 0; i <= max_regions; ++i)
    map.parts.push_back({UvPart::top, std::to_string(i)});
  EXPECT_EQ(apply_op(state, Shape{Plane{1, 1}, map}), optext::Failure("too many texture regions"));
  EXPECT_TRUE(apply_op(state, Shape{Plane{1, 1}, UvMap{"65534"}}));
  EXPECT_THAT(state.build.triangles().regions, ElementsAre(65534, 65534));
}

TEST(Build, GivenValuesAreClampedAndChangeOnlyTheirOwnParameter) {
  const Document document =
      Document::parse("param n 2 2 41 2\nparam w $n\nbox $w 1 1\narray $n\narray 12/$n");
  // The later value for n wins and is clamped to 40, the last step of 2 that is not past 41. The
  // name that no param has is passed over.
  const std::pair<std::string, float> values[] = {{"n", 4}, {"unknown", 3}, {"n", 99}};
  const Build build = document.build_with(5, values);
  EXPECT_EQ(build.params.at(0).value, 40.0f);
  // w keeps the 2 that n was declared with, so the box reaches only to x 1.
  EXPECT_EQ(build.params.at(1).value, 2.0f);
  EXPECT_EQ(build.mesh.bounds()->max[0], 1.0f);
  EXPECT_EQ(build.mesh.faces.size(), 40 * 6);
  // 12/40 is no number of copies. With n at 2 it is 6, and the line runs.
  EXPECT_THAT(build.errors, ElementsAre(testing::Field(&LineError::line, 4)));
  EXPECT_THAT(document.build_with(5).errors, IsEmpty());
}

TEST(Build, OnlyLinesThatRunAreCounted) {
  const char* text =
      "box 1 1 1\n# note\nnonsense\n~ group a {\nlathe {\n}\nbox 1 1 1\n}\ngroup b {\nplane 1 "
      "1\n}\nplace b";
  const std::nullopt_t none = std::nullopt;
  const Build build = build_all(text);
  // Within a group the counts are of the group's own mesh and start from nothing, and from its }
  // on they are the model's again. The ~ covers group a up to its matching }, past the one that
  // closes the lathe.
  EXPECT_THAT(build.counts,
              ElementsAre(MeshCounts{8, 6}, none, none, none, none, none, none, none, MeshCounts{},
                          MeshCounts{4, 1}, MeshCounts{8, 6}, MeshCounts{12, 7}));
  EXPECT_THAT(build_text(text).error(), ElementsAre(testing::Field(&LineError::line, 2)));
}

TEST(Build, OpenBlocksAreClosedAndOnlyAWholeBuildComplains) {
  const Document document = Document::parse("group g {\nloft {\nring 0 1\nring 1 1\nring 2 1");
  // Stops after two rings, enough for a loft of 4 sides and 2 ends. The third ring adds 4 faces.
  const Build part = document.build_with(4);
  EXPECT_THAT(part.errors, IsEmpty());
  EXPECT_EQ(part.groups.at(0).mesh.faces.size(), 6);
  const Build whole = document.build_with(5);
  // The inner block is closed first, so its message comes first.
  EXPECT_THAT(error_texts(whole.errors),
              ElementsAre("line 2: loft has no closing }", "line 1: group g has no closing }"));
  EXPECT_EQ(whole.groups.at(0).mesh.faces.size(), 10);
}

TEST(Build, MaterialsAreChosenSwappedOnceAndGivenBackByAGroup) {
  const Build build = built(
      "mat stone #888\nmat gold #fc0\nmat wood #840\n"
      "group g {\nplane 1 1\nmaterial gold\nplane 1 1\n}\nplane 1 1\nplace g stone>wood stone>gold "
      "gold>wood");
  std::vector<int> materials;
  for (const Face& face : build.mesh.faces) materials.push_back(face.material);
  // The plane after the group is first in the mesh and is stone again, 0. In the placed group
  // stone takes the later of its two swaps and becomes gold, 1, which is not swapped on to wood.
  // The gold plane becomes wood, 2.
  EXPECT_THAT(materials, ElementsAre(0, 1, 2));
  // A mat line behind ~ still holds a place in the list, with default values, but one inside a
  // group behind ~ does not.
  EXPECT_THAT(built("~ mat a #fff").materials, ElementsAre(Material{}));
  EXPECT_THAT(built("~ group g {\nmat a #fff\n}").materials, IsEmpty());
}

TEST(Build, CopiesCompoundAndStayOutward) {
  // Each copy is the one before it scaled by 0.5 and moved by 3. The third is centred at 0.5 * 3 +
  // 3 = 4.5 and reaches 0.25 each way, so it has a corner at 4.75.
  EXPECT_THAT(mesh_of("box 2 2 2\narray 3 3 0 0 scale 0.5").positions,
              has_point({4.75f, 0.25f, 0.25f}));
  // An odd number of negative factors turns a shape inside out and would make its volume negative,
  // so these values hold only if its faces are turned back.
  const std::pair<const char*, double> volumes[] = {
      {"box 1 1 1\narray 3 scale -1 1 1", 3},
      {"box 1 1 1\nscale -1 1 1", 1},
      {"box 1 1 1\nscale -1 -1 2", 2},
      {"box 1 1 1 at 2 0 0\nmirror x", 2},
      {"group g {\nbox 1 1 1\n}\nplace g scale 1 -2 1", 2}};
  for (const auto& [text, expected] : volumes)
    EXPECT_NEAR(volume(mesh_of(text)), expected, 1e-6) << text;
  // The two planes meet at x 0 and share the vertices there: 4 + 4 - 2 = 6.
  EXPECT_EQ(counts_of(mesh_of("plane 1 1 at 0.5 0 0\nmirror x")), (MeshCounts{6, 2}));
}

TEST(Build, ListsTheRegionsThatAnAtlasLacks) {
  const Build build = built("box 1 1 1 uv c top b\nuv box a");
  EXPECT_THAT(error_texts(missing_regions(build, {.regions = {{"b"}}})),
              ElementsAre("line 1: the texture has no region named \"c\"",
                          "line 2: the texture has no region named \"a\""));
}

// The promise of the format: these bits on every machine, with every compiler.
TEST(Build, EveryOpKeepsItsBits) {
  const Build build = built(every_op);
  // An FNV-1a hash of the whole glb file: the xor comes before the multiplication, whose wrapping
  // at 64 bits is part of the hash.
  std::uint64_t hash = 0xcbf29ce484222325;
  const Atlas atlas{.regions = {{"decal", 1, 2, 3, 4}}, .width = 7, .height = 9};
  for (const std::uint8_t byte : glb::write(build, false, gltf::Texture{atlas, {}})) {
    hash = (hash ^ byte) * 0x100000001b3;
  }
  // Another value here means that the same text now gives other bytes.
  EXPECT_EQ(hash, 0x2f14e0d696834016u);
}

}  // namespace
}  // namespace mxops
