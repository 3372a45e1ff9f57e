// People and agents learn the language from docs/pxop.md, so its examples must run.
#include <builtin/files.h>

#include "support.h"

namespace pxops {
namespace {

TEST(Reference, EveryExampleRunsWithoutProblems) {
  const auto examples = builtin::code_blocks("docs/pxop.md", "pxop");
  ASSERT_FALSE(examples.empty());
  for (const std::string_view example : examples) {
    EXPECT_EQ(problems_of(Document::parse(example).render()), Texts{}) << example;
  }
}

}  // namespace
}  // namespace pxops
