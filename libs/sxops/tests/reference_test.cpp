// The format reference is all that an agent learns the language from, so its examples must work.
#include <builtin/files.h>

#include <algorithm>

#include "support.h"

namespace sxops {
namespace {

TEST(Reference, ExamplesPlayWithoutProblemsOrClipping) {
  constexpr std::string_view fence = "```sxop\n";
  std::string_view rest = builtin::file("docs/sxop.md");
  ASSERT_NE(rest.find(fence), std::string_view::npos);
  for (std::size_t start; (start = rest.find(fence)) != std::string_view::npos;) {
    rest.remove_prefix(start + fence.size());
    const std::string_view example = rest.substr(0, rest.find("```"));
    const Result<Render> render = render_str(example, 44100);
    ASSERT_TRUE(render) << render.error() << " in\n" << example;
    float peak = 0.0f;
    for (const float sample : interleaved(*render)) peak = std::max(peak, std::abs(sample));
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.1f), testing::Le(1.0f))) << example;
  }
}

}  // namespace
}  // namespace sxops
