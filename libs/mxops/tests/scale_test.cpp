// Documents of a few hundred bytes whose groups once kept gigabytes. Each runs within a memory cap
// that the old builder passed many times over.
#include <optext/format.h>
#include <optext/memory_cap.h>

#include "built.h"

namespace mxops {
namespace {

struct Repeated {
  std::string head;
  std::string group;  // with {0} for the group's number and {1} for the one before
  int count = 0;
};

std::string text_of(const Repeated& repeated) {
  std::string text = repeated.head;
  for (int i = 1; i <= repeated.count; ++i)
    text += optext::format(fmt::runtime(repeated.group), i, i - 1);
  return text;
}

TEST(Scale, TheGroupsOfADocumentKeepToOneTotal) {
  const std::string total = "the groups hold at most 2097152 faces in all";
  struct Case {
    Repeated text;
    std::size_t first_refused;  // line
    std::size_t kept;           // faces, in all the groups
  };
  const Case cases[] = {
      // Each group 1572864 faces: the second array is refused, then the planes fill the rest.
      {{"mxop 1\n", "group g{0} {{\nplane 1 1 segments 256\narray 24\n}}\n", 24},
       7,
       max_group_faces},
      // Each group twice the one before, from a box, until the next would pass the total.
      {{"mxop 1\ngroup g0 {\nbox 1 1 1\n}\n", "group g{0} {{\nplace g{1}\nplace g{1}\n}}\n", 60},
       73,
       6 * ((1 << 18) - 1)},
  };
  for (const auto& [repeated, first_refused, kept] : cases) {
    EXPECT_TRUE(optext::testing::passes_within(1'500'000'000, [&] {
      const Build build = build_all(text_of(repeated));
      ASSERT_THAT(build.errors, testing::Not(testing::IsEmpty()));
      EXPECT_EQ(build.errors.front().text(), (LineError{total, first_refused}.text()));
      std::size_t faces = 0;
      for (const Group& group : build.groups) faces += group.mesh.faces.size();
      EXPECT_EQ(faces, kept);
    }));
  }
}

}  // namespace
}  // namespace mxops
