// What the editor does with a font after every edit, and when it exports one.
#include <benchmark/benchmark.h>
#include <builtin/files.h>
#include <txops/atlas.h>
#include <txops/compile.h>
#include <txops/ttf.h>

namespace {

txops::Font lantern() {
  return txops::load_with(optext::as_bytes(builtin::file("examples/lantern.txop")), {}).value();
}

void compile_and_draw(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lantern().at(4).value());
}
BENCHMARK(compile_and_draw)->Name("font/compile_and_draw")->Unit(benchmark::kMillisecond);

void ttf(benchmark::State& state) {
  const txops::Font font = lantern();
  for (auto _ : state) benchmark::DoNotOptimize(txops::ttf::export_font(font).value());
}
BENCHMARK(ttf)->Name("font/ttf")->Unit(benchmark::kMillisecond);

void sdf_atlas(benchmark::State& state) {
  const txops::Font font = lantern();
  for (auto _ : state) benchmark::DoNotOptimize(txops::sdf_atlas(font, {}, {}).value());
}
BENCHMARK(sdf_atlas)->Name("font/sdf_atlas")->Unit(benchmark::kMillisecond);

}  // namespace
