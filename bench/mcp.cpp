// An agent's edits, through the real program with no display and over a real socket.
#include <benchmark/benchmark.h>

#include "mcp/unattended_editor.h"

namespace {

void replace_1000_lines(benchmark::State& state) {
  quorvane::test::UnattendedEditor editor;
  editor.call("doc_set", {{"text", "canvas 64 64\nfillellipse 4 4 56 56\nline 0 0 0 63\n"}});
  for ([[maybe_unused]] auto iteration : state) {
    for (int call = 0; call < 1000; ++call) {
      editor.call("op_replace", {{"line", 3}, {"text", fmt::format("line 0 0 {} 63", call % 64)}});
    }
  }
}

BENCHMARK(replace_1000_lines)
    ->Name("mcp/op_replace_1000")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
