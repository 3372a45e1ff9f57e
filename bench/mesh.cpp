// Building, triangulating and drawing large meshes.
#include <benchmark/benchmark.h>
#include <mxops/build.h>
#include <mxops/document.h>
#include <mxops/preview.h>

namespace {

void subdivide_cube(benchmark::State& state) {
  const auto document = mxops::Document::parse("box 2 2 2\nsubdivide 7\n");
  for (auto _ : state) benchmark::DoNotOptimize(document.build_with(document.lines.size()));
}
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

}  // namespace
