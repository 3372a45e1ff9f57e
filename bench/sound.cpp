// Rendering sound: one long effect chain, a whole song from nothing and after a fader change, and
// the top level's places of a group that sends to the buses or plays many notes.
#include <benchmark/benchmark.h>
#include <sxops/bank.h>

#include <array>
#include <string>

#include "growth.h"

namespace {

constexpr std::uint32_t rate = 44100;

void saw_reverb(benchmark::State& state) {
  const sxops::Bank bank =
      sxops::compile_str(
          "sxop 1\nhold 60\nosc saw 220 gain 0.25\nfilter lowpass 2000\nreverb 0.5\n")
          .value();
  for (auto _ : state) benchmark::DoNotOptimize(bank.render(rate));
}

constexpr std::string_view band = R"(sxop 1
tempo 120
group kick {
  osc sine 150 to 45 over 0.1
  env 0.001 0.3
  distort 2
}
group snare {
  noise white gain 0.6
  osc triangle 190 gain 0.4
  filter highpass 300
  env 0 0.2 curve exp
}
group hat {
  noise white seed 7
  filter highpass 7000
  env 0 0.06
}
group bass {
  osc saw gain 0.5
  osc square C3 gain 0.3
  filter lowpass 1200 to 200 over 0.2 q 3
  env 0.005 0.2 0.6 0.1
}
group lead {
  osc square gain 0.3 duty 0.3 vibrato 5.5 15
  env 0.01 0.2 0.7 0.3
}
group bell {
  osc sine gain 0.4 fm 3.5 4 0.5
  env 0.002 1.2 curve exp
}
group pad {
  osc saw gain 0.15 detune -8 pan -0.6
  osc saw gain 0.15 detune 8 pan 0.6
  filter lowpass 1800
  env 0.4 0.5 0.8 0.9
}
group pluck {
  osc triangle gain 0.5
  env 0.002 0.35
}
fader snare -6 reverb 0.3
fader hat -14 pan 0.3
fader bass -5
fader lead -7 echo 0.3 reverb 0.2
fader bell -10 pan -0.4 reverb 0.5 echo 0.2
fader pad -8 chorus 0.6 reverb 0.4
fader pluck -9 pan 0.5 echo 0.4
)";

// Two minutes on eight channels: fifteen patterns of 64 rows, no two alike.
sxops::Bank song_bank(int kick_db) {
  struct Part {
    std::string_view instrument;
    int every;  // rows
    int lowest_note;
    int degrees;  // of the scale
  };
  constexpr std::array<Part, 8> parts = {{{"kick", 4, 60, 1},
                                          {"snare", 8, 60, 1},
                                          {"hat", 1, 60, 1},
                                          {"bass", 2, 36, 7},
                                          {"lead", 3, 72, 11},
                                          {"bell", 6, 72, 13},
                                          {"pad", 16, 48, 11},
                                          {"pluck", 1, 60, 13}}};
  constexpr std::array minor_scale = {0, 2, 3, 5, 7, 8, 10};

  std::string text = fmt::format("{}fader kick {}\n", band, kick_db);
  std::string order = "song";
  for (int pattern = 0; pattern < 15; ++pattern) {
    text += fmt::format("pattern p{} 64 {{\n", pattern);
    order += fmt::format(" p{}", pattern);
    for (int row = 0; row < 64; ++row) {
      std::vector<std::string> cells;
      for (const Part& part : parts) {
        const int degree = (pattern * 3 + row * 5) % part.degrees;
        const auto note =
            static_cast<std::uint8_t>(part.lowest_note + degree / 7 * 12 + minor_scale[degree % 7]);
        cells.push_back(row % part.every != 0
                            ? "."
                            : fmt::format("{} {}", sxops::note_name(note), part.instrument));
      }
      text += fmt::format("{} {}\n", row, optext::join(cells, " | "));
    }
    text += "}\n";
  }
  return sxops::compile_str(text + order).value();
}

void song(benchmark::State& state) {
  const sxops::Bank bank = song_bank(-3);
  for (auto _ : state) benchmark::DoNotOptimize(bank.render(rate));
}

void song_remix(benchmark::State& state) {
  sxops::NoteCache cache;
  song_bank(-3).render(rate, {}, cache, true);
  const std::uint64_t notes = cache.synthesized();
  const sxops::Bank remixed = song_bank(-6);
  for (auto _ : state) benchmark::DoNotOptimize(remixed.render(rate, {}, cache, true));
  state.counters["new_notes"] = static_cast<double>(cache.synthesized() - notes);
}

// Places 0.05 seconds apart of a group whose fader sends to all three buses, which flush after
// each of them. The cost should follow the number of places.
void sending_places(benchmark::State& state) {
  std::string text =
      "sxop 1\ngroup a {\nosc sine A4 gain 0.3\nenv 0.002 0.2\n}\n"
      "fader a -6 reverb 0.5 echo 0.5 chorus 0.5\n";
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    text += fmt::format("place a at {}.{:02}\n", i / 20, i % 20 * 5);
  }
  const sxops::Bank bank = sxops::compile_str(text).value();
  for (auto _ : state) benchmark::DoNotOptimize(bank.render(rate));
}

// Top-level places, each at its own pitch, of a group that plays 32766 distinct short notes.
void places_of_a_tree(benchmark::State& state) {
  std::string text = "sxop 1\ngroup g0 {\nosc sine A4 gain 0.1\nenv 0.001 0.001\n}\n";
  for (int level = 1; level < 15; ++level) {
    text +=
        fmt::format("group g{0} {{\nplace g{1}\nplace g{1} pitch 0.{0:02}\n}}\n", level, level - 1);
  }
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    text += fmt::format("place g14 pitch -0.{:03}\n", i + 1);
  }
  const sxops::Bank bank = sxops::compile_str(text).value();
  for (auto _ : state) benchmark::DoNotOptimize(bank.render(8000));
}

// The effects use threads of their own, so the CPU time is the whole process's.
BENCHMARK(saw_reverb)
    ->Name("sound/saw_reverb")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(song)->Name("sound/song")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(song_remix)
    ->Name("sound/song_remix")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

[[maybe_unused]] const bool registered = bench::register_growth({
    {"sound/sending_places", sending_places, 100, 400, true},
    {"sound/places_of_a_tree", places_of_a_tree, 2, 8, true},
});

}  // namespace
