// Reading lines, which every language does on every load.
#include <benchmark/benchmark.h>
#include <optext/lines.h>
#include <optext/words.h>

#include <string>

namespace {

// Times cutting a text of 10000 equal lines, built once before the timed loop, into lines and each
// line's op into words.
void split_10000_lines(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 10000; ++i) text += "  ~ fillrect 12 345 67 8  # the lid\n";
  for (auto _ : state) {
    for (std::string_view line : optext::split_lines(text)) {
      // The words are otherwise unused, so this keeps the compiler from dropping the work.
      benchmark::DoNotOptimize(optext::split_words(optext::read_line(line).op));
    }
  }
}
BENCHMARK(split_10000_lines)->Name("text/split_10000")->Unit(benchmark::kMillisecond);

}  // namespace
