// People and agents learn the language from docs/pxop.md, so its examples must run.
#include <builtin/files.h>

#include "support.h"

namespace pxops {
namespace {

TEST(Reference, EveryExampleRunsWithoutProblems) {
  const std::string_view reference = builtin::file("docs/pxop.md");
  constexpr std::string_view fence = "```pxop\n";
  int examples = 0;
  for (size_t at = 0; (at = reference.find(fence, at)) != std::string_view::npos; ++examples) {
    at += fence.size();
    const std::string_view example = reference.substr(at, reference.find("```", at) - at);
    EXPECT_EQ(problems_of(Document::parse(example).render()), Texts{}) << example;
  }
  EXPECT_GT(examples, 0);
}

}  // namespace
}  // namespace pxops
