// Building creatures whose parts are attached many times or hold many groups, at n and 4n.
#include <benchmark/benchmark.h>
#include <cxops/creature.h>

#include <string>
#include <string_view>

#include "growth.h"

namespace {

constexpr std::string_view head = "cxop 1\nbone b from 0 0 0 to 0 1 0\npart p {\n";

using bench::repeated;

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

// The same with lines that do not parse, each a problem of the part.
void attached_faulty_part(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  build(state, std::string(head) + repeated("bad {0}\n", n) + "}\n" + repeated("attach p b\n", n));
}

// A part whose groups each place the one before twice, until they reach their total.
void doubling_part_groups(benchmark::State& state) {
  build(state, std::string(head) + "group g0 {\nbox 1 1 1\n}\n" +
                   repeated("group g{0} {{\nplace g{1}\nplace g{1}\n}}\n", state.range(0)) +
                   "}\nattach p b\n");
}

// A part of groups that nothing places, each a plane of 65,536 faces copied 24 times.
void unplaced_part_groups(benchmark::State& state) {
  build(state,
        std::string(head) +
            repeated("group g{0} {{\nplane 1 1 segments 256\narray 24\n}}\n", state.range(0)) +
            "box 1 1 1\n}\nattach p b\n");
}

// n parts, each attached once, that see n param and n mat lines.
void parts_of_many_materials(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  build(state, "cxop 1\nbone b from 0 0 0 to 0 1 0\n" +
                   repeated("param q{0} 1\nmat m{0} #fff\n", n) +
                   repeated("part p{0} {{\nbox 1 1 1\n}}\nattach p{0} b\n", n));
}

[[maybe_unused]] const bool registered = bench::register_growth({
    {"creature/attached_part", attached_part, 4000, 16000},
    {"creature/attached_faulty_part", attached_faulty_part, 6000, 24000},
    {"creature/doubling_part_groups", doubling_part_groups, 80, 320},
    {"creature/unplaced_part_groups", unplaced_part_groups, 32, 128},
    {"creature/parts_of_many_materials", parts_of_many_materials, 2000, 8000},
});

}  // namespace
