// Edits that draw nothing new, as often as an agent or a user might make them.
#include <functional>

#include "tests/editor_test.h"

namespace quorvane {
namespace {

class RepeatedEdits : public EditorTest {};

// The picture is slow to draw and quick to weigh: noise in a ramp of one colour. Each of these
// steps once drew it again, twice where the size report wrote its .pxob.
TEST_F(RepeatedEdits, AnEditThatDrawsNothingNewDrawsNothingAgain) {
  struct Case {
    std::string_view edit;
    int steps;
    std::function<void(PixelsDocument&, int)> step;
  };
  const Case cases[] = {
      {"a comment added and taken out", 2000,
       [](PixelsDocument& document, int i) {
         if (i % 2 == 0) return document.insert_lines(0, "# a note");
         document.delete_lines(0, 1);
       }},
      {"a comment after an op", 2000,
       [](PixelsDocument& document, int i) {
         document.replace_line(4, i % 2 ? "px 1 1" : "px 1 1 # the mark");
       }},
      {"the pointer moved over a comment", 4000,
       [](PixelsDocument& document, int i) { document.set_program_pointer(3 + i % 2); }},
  };
  for (const auto& [edit, steps, step] : cases) {
    load(WorkspaceKind::Pixels,
         "canvas 1024 1024\nnoise perlin 64 8 1 black black\nclear\n# the mark\npx 1 1\n");
    PixelsDocument& document = app.pixels.document;
    const pxops::Image image = document.result().image;
    const std::string report = size_report_text(app.sizes.pixels(document));
    for (int i = 0; i < steps; ++i) {
      step(document, i);
      (void)app.sizes.pixels(document);
    }
    EXPECT_EQ(document.shown_result().image, image) << edit;
    EXPECT_EQ(size_report_text(app.sizes.pixels(document)), report) << edit;
  }
}

}  // namespace
}  // namespace quorvane
