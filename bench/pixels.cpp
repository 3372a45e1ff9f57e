// Rendering pixel documents that are already parsed.
#include <benchmark/benchmark.h>
#include <pxops/render.h>

#include "generator.h"

namespace {

// Red and green are i * 8, so c31 is #f8f880; a c32 would need 256, which takes three hex digits.
std::string canvas_with_colours(int side, int colours) {
  std::string text = fmt::format("canvas {0} {0}\n", side);
  for (int i = 0; i < colours; ++i) text += fmt::format("pal c{0} #{1:02x}{1:02x}80\n", i, i * 8);
  return text;
}

// 10,000 shapes, 1 to 128 pixels a side, in 31 colours.
std::string scene() {
  // Lines take an end point and the others a size, so x + w and w + 1 span the same pixels.
  constexpr const char* shapes[] = {"line {0} {1} {4} {5}\n",     "rect {0} {1} {2} {3}\n",
                                    "ellipse {0} {1} {2} {3}\n",  "line {4} {1} {0} {5}\n",
                                    "fillrect {0} {1} {2} {3}\n", "fillellipse {0} {1} {2} {3}\n"};
  bench::Generator generator(2);
  std::string text = canvas_with_colours(1024, 32);
  for (int index = 0; index < 10000; ++index) {
    // Separate statements fix the order of the draws, which the arguments of one call would leave
    // unspecified.
    const int x = generator.below(1024);
    const int y = generator.below(1024);
    const int w = generator.below(128);
    const int h = generator.below(128);
    text += fmt::format("color c{}\n", 1 + generator.below(31));
    text += fmt::format(fmt::runtime(shapes[index % 6]), x, y, w + 1, h + 1, x + w, y + h);
  }
  return text;
}

std::string noise() {
  return canvas_with_colours(1024, 4) + "noise perlin 64 4 7 c0 c1 c2 c3\nclear\n";
}

// The ellipse spans 8 to 4088 each way, so the flood starts at its centre: 8 + 4080 / 2 = 2048.
std::string flood() { return "canvas 4096 4096\nellipse 8 8 4080 4080\nflood 2048 2048\n"; }

void render(benchmark::State& state, std::string (*source)()) {
  const pxops::Document document = pxops::Document::parse(source());
  // One render outside the timing checks the document; after SkipWithError the loop below runs no
  // iterations.
  if (!document.render().problems.empty()) state.SkipWithError("the document has problems");
  for (auto _ : state) benchmark::DoNotOptimize(document.render());
}
BENCHMARK_CAPTURE(render, scene, scene)->Name("pixels/scene")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(render, noise, noise)->Name("pixels/noise_1024")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(render, flood, flood)->Name("pixels/flood_4096")->Unit(benchmark::kMillisecond);

}  // namespace
