// What the editor does with a font after every edit, and when it exports one.
#include <benchmark/benchmark.h>
#include <builtin/files.h>
#include <optext/utf8.h>
#include <txops/atlas.h>
#include <txops/compile.h>
#include <txops/ttf.h>

#include <cmath>
#include <string>

#include "font_text.h"

namespace {

using bench::nth;

// The text of a font whose glyph A places a part of 2^`doublings` copies of `stroke`, and
// whatever follows.
std::string font_text(int doublings, std::string_view stroke, std::string_view rest) {
  return std::string(bench::font_head) + bench::doubling_parts(doublings, stroke) +
         fmt::format("glyph A 1 {{\nplace p{} 0 0\n}}\n", doublings) + std::string(rest);
}

txops::Font font_of(int doublings, std::string_view stroke, std::string_view rest) {
  return txops::load_with(optext::as_bytes(font_text(doublings, stroke, rest)), {})
      .value_or(txops::Font{});
}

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

// n aliases of a glyph of 65536 strokes, drawn at size 4: each is drawn once, whatever leads to it.
void aliases_of_many_strokes(benchmark::State& state) {
  std::string aliases;
  for (int i = 0; i < state.range(0); ++i) aliases += "glyph " + nth(i) + " = A\n";
  const txops::Font font = font_of(16, "dot 0 0", aliases);
  for (auto _ : state) benchmark::DoNotOptimize(font.at(4).value());
}

// n glyphs that each use a glyph of 65536 strokes: the font is refused past the total.
void uses_of_many_strokes(benchmark::State& state) {
  std::string text = font_text(16, "dot 0 0", "");
  for (int i = 0; i < state.range(0); ++i) text += "glyph " + nth(i) + " 1 {\nuse A\n}\n";
  for (auto _ : state) {
    const txops::Compiled font = txops::load_with(optext::as_bytes(text), {});
    benchmark::DoNotOptimize(font ? font->at(4).has_value() : false);
  }
}

// n glyphs of 8192 pixels square at size 32 in an atlas shrunk 8 times: refused before a field.
void sdf_atlas_shrunk(benchmark::State& state) {
  std::string text(bench::font_head);
  for (int i = 0; i < state.range(0); ++i) {
    text += "glyph " + nth(i) + " 1 {\nellipse 0 0 256 256\n}\n";
  }
  const txops::Font font = txops::load_with(optext::as_bytes(text), {}).value();
  for (auto _ : state) {
    benchmark::DoNotOptimize(txops::sdf_atlas(font, {}, {.size = 32, .shrink = 8}).has_value());
  }
}

// A glyph of n long diagonals, alike, outlined for TrueType with a thin pen.
void ttf_diagonals(benchmark::State& state) {
  const auto doublings = static_cast<int>(state.range(0));
  const txops::Font font = font_of(doublings, "line 0 0 255 255", "");
  for (auto _ : state) {
    benchmark::DoNotOptimize(txops::ttf::export_font(font, {.pen = 0.05}).value());
  }
  state.SetLabel(fmt::format("{} lines", 1 << doublings));
}

// A glyph of n uses of a dot, none near another: the TrueType export keeps it a composite.
void ttf_uses_apart(benchmark::State& state) {
  std::string text = "txop 1\nmetrics line 256 baseline 200 cap 5 x 4 ascender 6 descender 2\n";
  text += "glyph A 1 {\ndot 0 0\n}\nglyph B 1 {\n";
  const auto side = static_cast<int>(std::sqrt(static_cast<double>(state.range(0))));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) text += fmt::format("use A {} {}\n", 2 * x - 250, 2 * y - 250);
  }
  const txops::Font font = txops::load_with(optext::as_bytes(text + "}\n"), {}).value();
  for (auto _ : state) benchmark::DoNotOptimize(txops::ttf::export_font(font).has_value());
}

[[maybe_unused]] const bool registered = bench::register_growth({
    {"font/aliases_of_many_strokes", aliases_of_many_strokes, 4096, 16384},
    {"font/uses_of_many_strokes", uses_of_many_strokes, 1024, 4096},
    {"font/sdf_atlas_shrunk", sdf_atlas_shrunk, 10, 40},
    // 32 and 128 lines.
    {"font/ttf_diagonals", ttf_diagonals, 5, 7},
    {"font/ttf_uses_apart", ttf_uses_apart, 4096, 16384},
});

}  // namespace
