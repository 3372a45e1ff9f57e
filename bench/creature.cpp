// Building creatures whose parts are attached many times or hold many groups, at n and 4n.
#include <benchmark/benchmark.h>
#include <cxops/creature.h>
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace {

constexpr std::string_view head = "cxop 1\nbone b from 0 0 0 to 0 1 0\npart p {\n";

// The line with {0} for each number from 1 to the count, and {1} for the number before.
std::string repeated(std::string_view line, std::int64_t count) {
  std::string text;
  for (std::int64_t i = 1; i <= count; ++i) text += fmt::format(fmt::runtime(line), i, i - 1);
  return text;
}

void build(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(cxops::build_str(text));
  state.counters["bytes"] = static_cast<double>(text.size());
}

// A part of n lines, attached n times.
void attached_part(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  build(state, std::string(head) + "box 1 1 1\n" + repeated("move 0 0 0\n", n) + "}\n" +
                   repeated("attach p b\n", n));
}
BENCHMARK(attached_part)
    ->Name("creature/attached_part")
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);

// The same with lines that do not parse, each a problem of the part.
void attached_faulty_part(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  build(state, std::string(head) + repeated("bad {0}\n", n) + "}\n" + repeated("attach p b\n", n));
}
BENCHMARK(attached_faulty_part)
    ->Name("creature/attached_faulty_part")
    ->Arg(6000)
    ->Arg(24000)
    ->Unit(benchmark::kMillisecond);

// A part whose groups each place the one before twice, until they reach their total.
void doubling_part_groups(benchmark::State& state) {
  build(state, std::string(head) + "group g0 {\nbox 1 1 1\n}\n" +
                   repeated("group g{0} {{\nplace g{1}\nplace g{1}\n}}\n", state.range(0)) +
                   "}\nattach p b\n");
}
BENCHMARK(doubling_part_groups)
    ->Name("creature/doubling_part_groups")
    ->Arg(80)
    ->Arg(320)
    ->Unit(benchmark::kMillisecond);

// A part of groups that nothing places, each a plane of 65,536 faces copied 24 times.
void unplaced_part_groups(benchmark::State& state) {
  build(state,
        std::string(head) +
            repeated("group g{0} {{\nplane 1 1 segments 256\narray 24\n}}\n", state.range(0)) +
            "box 1 1 1\n}\nattach p b\n");
}
BENCHMARK(unplaced_part_groups)
    ->Name("creature/unplaced_part_groups")
    ->Arg(32)
    ->Arg(128)
    ->Unit(benchmark::kMillisecond);

// n parts, each attached once, that see n param and n mat lines.
void parts_of_many_materials(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  build(state, "cxop 1\nbone b from 0 0 0 to 0 1 0\n" +
                   repeated("param q{0} 1\nmat m{0} #fff\n", n) +
                   repeated("part p{0} {{\nbox 1 1 1\n}}\nattach p{0} b\n", n));
}
BENCHMARK(parts_of_many_materials)
    ->Name("creature/parts_of_many_materials")
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
