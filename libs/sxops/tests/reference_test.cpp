// The format reference is all that an agent learns the language from, so its examples must work.
#include <builtin/files.h>

#include <algorithm>

#include "support.h"

namespace sxops {
namespace {

TEST(Reference, ExamplesPlayWithoutProblemsOrClipping) {
  const auto examples = builtin::code_blocks("docs/sxop.md", "sxop");
  ASSERT_FALSE(examples.empty());
  for (const std::string_view example : examples) {
    const Result<Render> render = render_str(example, 44100);
    ASSERT_TRUE(render) << render.error() << " in\n" << example;
    float peak = 0.0f;
    for (const float sample : interleaved(*render)) peak = std::max(peak, std::abs(sample));
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.1f), testing::Le(1.0f))) << example;
  }
}

}  // namespace
}  // namespace sxops
