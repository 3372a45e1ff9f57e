// What the sound view reads of a render each frame: a waveform column and a level bar for every
// point of its width. The cost must follow the width, not the sound's length. And what it keeps
// of a render's meters, which should follow what the strips play.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sxops/bank.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "growth.h"
#include "workspaces/sound/sound_render.h"

namespace {

using namespace quorvane;

constexpr int columns = 760;  // The time area of the window as it opens.
constexpr std::size_t groups = 6;

SharedRender long_render(double seconds) {
  sxops::Render render;
  render.rate = sound_rate;
  const auto samples = static_cast<std::size_t>(seconds * sound_rate);
  render.left.resize(samples);
  for (std::size_t i = 0; i < samples; ++i) {
    render.left[i] = static_cast<float>(std::sin(static_cast<double>(i) * 0.0627)) * 0.5f;
  }
  const std::size_t blocks = (samples + sxops::meter_block - 1) / sxops::meter_block;
  for (std::size_t group = 0; group < groups; ++group) {
    std::vector<float>& peaks = render.meters.emplace_back().peaks;
    peaks.resize(blocks);
    for (std::size_t i = 0; i < blocks; ++i) peaks[i] = static_cast<float>((i + group) % 17) / 17;
  }
  return sound_render_from(1, {}, std::move(render));
}

// The whole sound across the width: the most samples a column can cover.
void view_columns(benchmark::State& state) {
  const SharedRender render = long_render(static_cast<double>(state.range(0)));
  const double span = static_cast<double>(render->size());
  const auto edge = [&](int column) { return static_cast<std::size_t>(column * span / columns); };
  for (auto _ : state) {
    for (int column = 0; column < columns; ++column) {
      const std::size_t first = edge(column);
      const std::size_t end = std::max(edge(column + 1), first + 1);
      benchmark::DoNotOptimize(render->summary_extent(first, end));
      for (std::size_t group = 0; group < groups; ++group) {
        benchmark::DoNotOptimize(render->lane_level(group, first, end));
      }
    }
  }
}

// Strips that each sound once, at the end of ten minutes, rendered and made ready for the view:
// what their meters keep should follow what they play, not the length of the sound.
void late_strips(benchmark::State& state) {
  std::string text = "sxop 1\n";
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    text += fmt::format("group g{0} {{\nosc sine\nhold 0.001\n}}\nplace g{0} at 599\n", i);
  }
  const sxops::Bank bank = sxops::compile_str(text).value();
  std::size_t kept = 0;
  for (auto _ : state) {
    sxops::NoteCache cache;
    const SharedRender made = sound_render_from(1, {}, render_target(bank, {}, {}, cache));
    kept = 0;
    for (const Extents& lane : made->lanes) kept += lane.size();
  }
  state.counters["lane_blocks"] = static_cast<double>(kept);
}

BENCHMARK(view_columns)
    ->Name("sound/view_columns")
    ->Arg(10)
    ->Arg(600)
    ->Unit(benchmark::kMicrosecond);

[[maybe_unused]] const bool registered = bench::register_growth({
    {"sound/late_strips", late_strips, 250, 1000, true},
});

}  // namespace
