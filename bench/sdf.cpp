// The exact distance transform, which is most of the work in any distance field.
#include <benchmark/benchmark.h>
#include <sdf/transform.h>

#include <algorithm>

#include "generator.h"

namespace {

constexpr int side = 2048;

std::vector<std::uint8_t> two_hundred_discs() {
  bench::Generator generator(1);
  std::vector<std::uint8_t> mask(side * side);
  for (int disc = 0; disc < 200; ++disc) {
    const int cx = generator.below(side);
    const int cy = generator.below(side);
    // Radii run from 8 to 127, so the squares summed below reach at most 32,258.
    const int radius = 8 + generator.below(120);
    // Clamping cuts a disc off at the edge and keeps the index inside the mask: a centre of 5 with
    // radius 20 starts at 0, not -15.
    for (int y = std::max(cy - radius, 0); y <= std::min(cy + radius, side - 1); ++y) {
      for (int x = std::max(cx - radius, 0); x <= std::min(cx + radius, side - 1); ++x) {
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) mask[y * side + x] = 1;
      }
    }
  }
  return mask;
}

void exact_2048(benchmark::State& state) {
  // Built once, before the timed loop, so that only the transform is measured.
  const std::vector<std::uint8_t> mask = two_hundred_discs();
  for (auto _ : state) benchmark::DoNotOptimize(sdf::exact_transform(mask, side, side));
}
BENCHMARK(exact_2048)->Name("sdf/exact_2048")->Unit(benchmark::kMillisecond);

}  // namespace
