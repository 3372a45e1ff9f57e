// Editing a large document through the command queue.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <string>

#include "commands/command_table.h"
#include "documents/starters.h"
#include "shell/app.h"
#include "testing/memory_host.h"

namespace {

using namespace quorvane;

struct Editor {
  static constexpr int op_count = 5000;

  Editor() {
    std::string text = starter_pixels_text(256, 256);
    for (int i = 0; i < op_count; ++i) {
      const int x = i * 37 % 248;
      const int y = i * 101 % 248;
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

}  // namespace
