// Building, triangulating and drawing large meshes.
#include <benchmark/benchmark.h>
#include <mxops/build.h>
#include <mxops/document.h>
#include <mxops/preview.h>

#include <string>
#include <string_view>

#include "growth.h"

namespace {

void build(benchmark::State& state, const std::string& text) {
  const auto document = mxops::Document::parse(text);
  for (auto _ : state) benchmark::DoNotOptimize(document.build_with(document.lines.size()));
}

void subdivide_cube(benchmark::State& state) { build(state, "box 2 2 2\nsubdivide 7\n"); }
BENCHMARK(subdivide_cube)->Name("mesh/subdivide_cube")->Unit(benchmark::kMillisecond);

// 995,328 triangles.
void large_rock(benchmark::State& state) {
  constexpr std::string_view text = R"(mxop 1
mat stone #8a8f99 rough 0.9
sphere 1 segments 9
scale 1 0.65 0.8
subdivide 5
noise 0.22 0.9 seed 7 octaves 3
smooth
)";
  for (auto _ : state) benchmark::DoNotOptimize(mxops::build_text(text).value().triangles());
}
BENCHMARK(large_rock)->Name("mesh/large_rock")->Unit(benchmark::kMillisecond);

// 100,352 triangles that fill the picture's height.
void preview(benchmark::State& state) {
  const mxops::Build build =
      mxops::build_text("sphere 1 segments 112\nnoise 0.1 0.4\nsmooth\n").value();
  const mxops::PreviewSettings settings{.fit = mxops::PreviewFit{}, .width = 1024, .height = 768};
  for (auto _ : state) {
    benchmark::DoNotOptimize(mxops::preview::render(build.mesh, build.materials, settings));
  }
}
BENCHMARK(preview)->Name("mesh/preview")->Unit(benchmark::kMillisecond);

// The groups reach their total, and the lines after it are refused: n groups, each a plane of
// 65,536 faces copied 24 times, a sphere of 524,288 faces (four fill the groups, and the rest are
// refused unbuilt), or twice the one before, from a box.
void many_groups(benchmark::State& state) {
  build(state,
        bench::repeated("group g{0} {{\nplane 1 1 segments 256\narray 24\n}}\n", state.range(0)));
}

void sphere_groups(benchmark::State& state) {
  build(state, bench::repeated("group g{0} {{\nsphere 1 segments 256\n}}\n", state.range(0)));
}

void doubling_groups(benchmark::State& state) {
  build(state, "group g0 {\nbox 1 1 1\n}\n" +
                   bench::repeated("group g{0} {{\nplace g{1}\nplace g{1}\n}}\n", state.range(0)));
}

[[maybe_unused]] const bool registered = bench::register_growth({
    {"mesh/many_groups", many_groups, 24, 96},
    {"mesh/sphere_groups", sphere_groups, 24, 96},
    {"mesh/doubling_groups", doubling_groups, 40, 160},
});

}  // namespace
