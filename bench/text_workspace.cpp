// One frame of a drag in the text workspace: the edit, the glyph view's picture and the specimen.
#include <benchmark/benchmark.h>

#include <builtin/files.h>
#include "commands/command_table.h"
#include "shell/app.h"
#include "workspaces/text/font_specimen.h"
#include "workspaces/text/glyph_drawing.h"
#include "workspaces/text/glyph_shown.h"

namespace {

using namespace quorvane;

void advance_drag_frame(benchmark::State& state) {
  App app{build_command_table()};
  load_document(app, WorkspaceKind::Text, builtin::file("examples/lantern.txop"), std::nullopt);
  TextDocument& document = app.text.document;
  const std::size_t line = definition_line(document.lines(), U'A').value();
  document.set_selection(line);
  ViewPictureCache pictures;
  std::int32_t frame = 0;
  for (auto _ : state) {
    txops::op::Glyph glyph = *document.line(line).op_as<txops::op::Glyph>();
    glyph.advance = 5 + frame++ % 4;
    document.set_line_op(line, glyph, Gesture{"bench", line});
    const GlyphShown shown = glyph_shown(app.text).value();
    benchmark::DoNotOptimize(pictures.get(document, shown, 1));
    benchmark::DoNotOptimize(specimen_layout(*document.shown_result().font, app.text.view.specimen,
                                             specimen_sizes, specimen_max_width));
  }
}
BENCHMARK(advance_drag_frame)->Name("text/advance_drag_frame")->Unit(benchmark::kMillisecond);

}  // namespace
