// What the benchmarks of growth share: each runs at two arguments whose work differs four times, n
// and 4n, so that the ratio of their times shows how the cost grows, and builds its input by
// repeating a line.
#pragma once

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bench {

struct Growth {
  const char* name;
  void (*function)(benchmark::State&);
  std::int64_t n, four_n;     // the arguments that make the work of n and of 4n
  bool process_time = false;  // for work that runs on threads of its own
};

// Registers each benchmark at its two arguments, in milliseconds. The result is for a static to
// hold, so that the registering happens before the benchmarks run.
inline bool register_growth(std::initializer_list<Growth> benchmarks) {
  for (const Growth& one : benchmarks) {
    benchmark::internal::Benchmark* registered =
        benchmark::RegisterBenchmark(one.name, one.function)
            ->Arg(one.n)
            ->Arg(one.four_n)
            ->Unit(benchmark::kMillisecond);
    if (one.process_time) registered->MeasureProcessCPUTime();
  }
  return true;
}

// The line `count` times, with {0} for each number from `first` on and {1} for the one before.
inline std::string repeated(std::string_view line, std::int64_t count, std::int64_t first = 1) {
  std::string text;
  for (std::int64_t i = first; i < first + count; ++i) {
    text += fmt::format(fmt::runtime(line), i, i - 1);
  }
  return text;
}

}  // namespace bench
