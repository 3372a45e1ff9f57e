// Editing a large document through the command queue.
#include <benchmark/benchmark.h>
#include <builtin/files.h>
#include <fmt/core.h>

#include <string>

#include "commands/command_table.h"
#include "documents/starters.h"
#include "growth.h"
#include "shell/app.h"
#include "testing/memory_host.h"
#include "workspaces/pixels/canvas_content.h"
#include "workspaces/pixels/canvas_tools.h"

namespace {

using namespace quorvane;

struct Editor {
  explicit Editor(int op_count = 5000, int side = 256) {
    std::string text = starter_pixels_text(side, side);
    for (int i = 0; i < op_count; ++i) {
      const int x = i * 37 % (side - 8);
      const int y = i * 101 % (side - 8);
      text += i % 2 ? fmt::format("fillrect {} {} 6 5\n", x, y)
                    : fmt::format("line {} {} {} {}\n", x, y, x + 7, y + 3);
    }
    load_document(app, WorkspaceKind::Pixels, text, std::nullopt);
  }

  void run(const std::string& line) {
    app.console.run_line(app, host, line);
    benchmark::DoNotOptimize(app.console.drain_results());
  }

  MemoryHost host;
  App app{build_command_table()};
};

// One op.replace, with its undo step, evaluation and reply.
void edit_5000(benchmark::State& state) {
  Editor editor;
  int edits = 0;
  for (auto _ : state) {
    ++edits;
    editor.run(fmt::format("op.replace {} rect {} 9 4 4", 20 + edits * 7 % 4900, edits % 250));
  }
}
BENCHMARK(edit_5000)->Name("editor/edit_5000")->Unit(benchmark::kMillisecond);

void undo_and_redo_5000(benchmark::State& state) {
  Editor editor;
  editor.run("op.move 20 5000");
  for (auto _ : state) {
    editor.run("edit.undo");
    editor.run("edit.redo");
  }
}
BENCHMARK(undo_and_redo_5000)->Name("editor/undo_redo_5000")->Unit(benchmark::kMillisecond);

// A full history of the edit that disturbs the most lines. Run it alone to measure peak memory.
void history_5000(benchmark::State& state) {
  for (auto _ : state) {
    Editor editor;
    for (std::size_t i = 0; i < WorkspaceDocument::max_undo_steps; ++i)
      editor.run("op.move 20 5000");
  }
}
BENCHMARK(history_5000)->Name("editor/history_5000")->Unit(benchmark::kMillisecond);

// A font whose every line opens a part inside the one before: each is a problem, left out in turn
// while the rest still draws.
void nested_font_20000(benchmark::State& state) {
  std::string text = starter_text(WorkspaceKind::Text);
  for (int i = 0; i < 20000; ++i) text += "part p 3 3 {\n";
  MemoryHost host;
  App app{build_command_table()};
  for (auto _ : state) {
    load_document(app, WorkspaceKind::Text, text, std::nullopt);
    benchmark::DoNotOptimize(app.text.document.result().font);
  }
}
BENCHMARK(nested_font_20000)->Name("editor/nested_font_20000")->Unit(benchmark::kMillisecond);

void size_report_1024(benchmark::State& state) {
  Editor editor(2000, 1024);
  for (auto _ : state)
    benchmark::DoNotOptimize(SizeReports().pixels(editor.app.pixels.document).png_bytes);
}
BENCHMARK(size_report_1024)->Name("editor/size_report_1024")->Unit(benchmark::kMillisecond);

// One frame of a pencil stroke: the edit, and the pixels for the canvas and for the preview.
void pencil_frame(benchmark::State& state) {
  constexpr int side = 1024;
  Editor editor(2000, side);
  PixelWorkspace& pixels = editor.app.pixels;
  pixels.tools.tool = Tool::Pencil;
  CanvasTools tools;
  int frame = 0;
  for (auto _ : state) {
    const pxops::Point cell{frame * 4 % side, frame * 4 / side};
    tools.handle(
        pixels, {.position = pixels.canvas.cell_centre(cell), .pressed = frame == 0, .down = true});
    benchmark::DoNotOptimize(shown_picture(pixels.document).rgba());
    benchmark::DoNotOptimize(pixels.document.shown_result().shipped_image().rgba());
    ++frame;
  }
}
BENCHMARK(pencil_frame)
    ->Name("editor/pencil_frame")
    ->Iterations(500)
    ->Unit(benchmark::kMillisecond);

// An edit of Night Creek that draws nothing new, and what the next frame makes of it: the size
// report, and the cells that tell the canvas whether to upload its picture again. Each iteration
// adds a comment and deletes it.
void night_creek_comment(benchmark::State& state) {
  MemoryHost host;
  App app{build_command_table()};
  load_document(app, WorkspaceKind::Pixels, builtin::file("examples/night-creek.pxop"),
                std::nullopt);
  PixelsDocument& document = app.pixels.document;
  SizeReports sizes;
  const auto frame = [&] {
    benchmark::DoNotOptimize(sizes.pixels(document).png_bytes);
    benchmark::DoNotOptimize(shown_picture(document).cells());
  };
  frame();
  for (auto _ : state) {
    document.insert_lines(4, "# a note");
    frame();
    document.delete_lines(4, 1);
    frame();
  }
}
BENCHMARK(night_creek_comment)->Name("editor/night_creek_comment")->Unit(benchmark::kMillisecond);

// The same on a picture that is slow to draw, of side n and 2n: an edit that draws nothing new
// costs the same at either size.
void noise_comment(benchmark::State& state) {
  MemoryHost host;
  App app{build_command_table()};
  const auto side = state.range(0);
  load_document(app, WorkspaceKind::Pixels,
                fmt::format("canvas {0} {0}\nnoise perlin 64 8 1 black white\nclear\n", side),
                std::nullopt);
  PixelsDocument& document = app.pixels.document;
  SizeReports sizes;
  benchmark::DoNotOptimize(sizes.pixels(document).png_bytes);
  for (auto _ : state) {
    document.insert_lines(0, "# a note");
    benchmark::DoNotOptimize(sizes.pixels(document).png_bytes);
    document.delete_lines(0, 1);
    benchmark::DoNotOptimize(sizes.pixels(document).png_bytes);
  }
}

[[maybe_unused]] const bool registered = bench::register_growth({
    {"editor/noise_comment", noise_comment, 512, 1024},
});

}  // namespace
