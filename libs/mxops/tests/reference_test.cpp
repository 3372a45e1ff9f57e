// People and agents learn the language from docs/mxop.md, so its examples must hold.
#include <builtin/files.h>
#include <gtest/gtest.h>
#include <mxops/binary.h>
#include <mxops/build.h>

namespace mxops {
namespace {

TEST(Reference, ExamplesBuildWithoutProblems) {
  std::vector<std::size_t> sizes;
  for (const std::string_view example : builtin::code_blocks("docs/mxop.md", "mxop")) {
    const auto build = build_text(example);
    ASSERT_TRUE(build) << example << build.error().front().text();
    EXPECT_FALSE(build->mesh.faces.empty()) << example;
    sizes.push_back(write_mxob(Document::parse(example)).value().size());
  }
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.front(), 72);  // as the page says of its rock
}

}  // namespace
}  // namespace mxops
