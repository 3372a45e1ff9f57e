// Creatures of a few kilobytes that once took minutes or gigabytes: a part attached many times,
// and parts whose groups held far more than a creature may. Each runs within a memory cap that
// the old builder passed many times over.
#include <optext/format.h>
#include <optext/memory_cap.h>

#include "fixtures.h"

namespace cxops {
namespace {

// The line with {0} for each number from `first` on, and {1} for the number before.
std::string repeated(std::string_view line, int count, int first = 0) {
  std::string text;
  for (int i = first; i < first + count; ++i) text += optext::format(fmt::runtime(line), i, i - 1);
  return text;
}

TEST(Scale, APartIsBuiltOnceAndItsGroupsKeepToOneTotal) {
  const std::string head = "cxop 1\nbone b from 0 0 0 to 0 1 0\npart p {\n";
  const std::string total = "part p: the groups hold at most 2097152 faces in all";
  struct Case {
    std::string text;
    std::size_t faces;
    std::size_t problems;
    std::string first_problem;
  };
  const Case cases[] = {
      {head + "box 1 1 1\n" + repeated("move 0 0 0\n", 30'000) + "}\n" +
           repeated("attach p b\n", 30'000),
       6 * 30'000, 0, ""},
      {head + repeated("bad {}\n", 6'000) + "}\n" + repeated("attach p b\n", 6'000), 0, 6'000,
       R"(line 4: part p: unknown op "bad")"},
      {head + "group g0 {\nbox 1 1 1\n}\n" +
           repeated("group g{0} {{\nplace g{1}\nplace g{1}\n}}\n", 79, 1) +
           "box 1 1 1\n}\nattach p b\n",
       0, 2, "line 76: " + total},
      {head + repeated("group g{0} {{\nplane 1 1 segments 256\narray 24\n}}\n", 32) +
           "box 1 1 1\n}\nattach p b\n",
       0, 31, "line 10: " + total},
      // Every part sees the creature's param and mat lines.
      {head + "}\n" + repeated("param q{0} 1\nmat m{0} #fff\n", 6'000) +
           repeated("part p{0} {{\nbox 1 1 1\n}}\nattach p{0} b\n", 12'000),
       6 * 12'000, 0, ""},
  };
  for (const auto& [text, faces, problems, first_problem] : cases) {
    EXPECT_TRUE(optext::testing::passes_within(1'500'000'000, [&] {
      const Creature creature = build_str(text);
      EXPECT_EQ(creature.mesh.faces.size(), faces);
      ASSERT_EQ(creature.problems.size(), problems);
      const std::string first = problems > 0 ? creature.problems.front().text() : "";
      EXPECT_EQ(first, first_problem);
    }));
  }
}

}  // namespace
}  // namespace cxops
