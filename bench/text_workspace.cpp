// One frame of a drag in the text workspace: the edit, the glyph view's picture and the specimen.
#include <benchmark/benchmark.h>

#include <builtin/files.h>
#include <optext/utf8.h>

#include "commands/command_table.h"
#include "font_text.h"
#include "outputs/exports.h"
#include "outputs/size_report.h"
#include "shell/app.h"
#include "workspaces/text/font_specimen.h"
#include "workspaces/text/glyph_drawing.h"
#include "workspaces/text/glyph_shown.h"

namespace {

using namespace quorvane;
using bench::nth;

void advance_drag_frame(benchmark::State& state) {
  App app{build_command_table()};
  load_document(app, WorkspaceKind::Text, builtin::file("examples/lantern.txop"), std::nullopt);
  TextDocument& document = app.text.document;
  const std::size_t line = definition_line(document.lines(), U'A').value();
  document.set_selection(line);
  ViewPictureCache pictures;
  std::int32_t frame = 0;
  for (auto _ : state) {
    txops::op::Glyph glyph = *document.line(line).op_as<txops::op::Glyph>();
    glyph.advance = 5 + frame++ % 4;
    document.set_line_op(line, glyph, Gesture{"bench", line});
    const GlyphShown shown = glyph_shown(app.text).value();
    benchmark::DoNotOptimize(pictures.get(document, shown, 1));
    benchmark::DoNotOptimize(specimen_layout(*document.shown_result().font, app.text.view.specimen,
                                             specimen_sizes, specimen_max_width));
  }
}
BENCHMARK(advance_drag_frame)->Name("text/advance_drag_frame")->Unit(benchmark::kMillisecond);

// One edit of a glyph of 48 dots, and the glyph view's picture after it, in a font of n other
// glyphs.
void glyph_view_edit(benchmark::State& state) {
  std::string text(bench::font_head);
  text += "glyph A 5 {\n";
  for (int i = 0; i < 48; ++i) text += fmt::format("dot {} {}\n", i % 5, i / 5);
  text += "}\n";
  for (int i = 0; i < state.range(0); ++i) {
    text += fmt::format("glyph {} 5 {{\nline 0 0 {} 4\n}}\n", nth(i), i % 4);
  }
  App app{build_command_table()};
  load_document(app, WorkspaceKind::Text, text, std::nullopt);
  TextDocument& document = app.text.document;
  document.set_selection(3);
  ViewPictureCache pictures;
  std::int32_t frame = 0;
  for (auto _ : state) {
    document.set_line_op(3, txops::op::Dots{{{frame++ % 5, 0}}}, Gesture{"bench", 3});
    benchmark::DoNotOptimize(pictures.get(document, glyph_shown(app.text).value(), 1));
  }
}

// Glyph A, then `count` characters, each an alias of the one before, and whatever follows.
std::string alias_chain(int count, const std::string& rest = "") {
  std::string text(bench::font_head);
  text += "glyph A 1 {\nline 0 0 0 4\n}\nglyph " + nth(0) + " = A\n";
  for (int i = 1; i < count; ++i) text += "glyph " + nth(i) + " = " + nth(i - 1) + "\n";
  return text + rest;
}

// The size report of a font opened as `text`, made anew each time as after an edit.
void size_report(benchmark::State& state, const std::string& text) {
  App app{build_command_table()};
  load_document(app, WorkspaceKind::Text, text, std::nullopt);
  for (auto _ : state) benchmark::DoNotOptimize(SizeReports().text(app.text.document));
}

void report_alias_chain(benchmark::State& state) {
  size_report(state, alias_chain(static_cast<int>(state.range(0))));
}

// n aliases in a chain and n glyphs that use its end.
void report_chain_users(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  std::string users;
  for (int i = 0; i < count; ++i) {
    users += "glyph " + nth(count + i) + " 1 {\nuse " + nth(count - 1) + "\n}\n";
  }
  size_report(state, alias_chain(count, users));
}

// n glyphs of ink 768 cells apart: the atlas is left out at once.
void report_far_ink(benchmark::State& state) {
  std::string text(bench::font_head);
  text += "part p 256 256 {\nline 0 0 255 255\n}\n";
  for (int i = 0; i < state.range(0); ++i) {
    text += "glyph " + nth(i) + " 5 {\nplace p -256 -256\nplace p 256 256\n}\n";
  }
  size_report(state, text);
}

// A specimen of n letters, each at the end of a chain of n aliases, kerned through it.
void specimen_alias_chain(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  App app{build_command_table()};
  load_document(app, WorkspaceKind::Text,
                alias_chain(count, "glyph a = " + nth(count - 1) + "\nkern A A -1\n"),
                std::nullopt);
  const std::string text(static_cast<std::size_t>(count), 'a');
  for (auto _ : state) {
    benchmark::DoNotOptimize(specimen_layout(*app.text.document.result().font, text));
  }
}

// The TrueType export of n aliases, every pair of them kerned against the pair of their glyph.
void ttf_shared_kerning(benchmark::State& state) {
  std::string aliases, side;
  for (int i = 1; i <= state.range(0); ++i) {
    aliases += "glyph " + nth(i) + " = A\n";
    side += nth(i);
  }
  App app{build_command_table()};
  load_document(app, WorkspaceKind::Text,
                alias_chain(1, aliases + "kern A A 2\nkern " + side + " " + side + " 1\n"),
                std::nullopt);
  for (auto _ : state) benchmark::DoNotOptimize(ttf_file(app.text).value());
}

[[maybe_unused]] const bool registered = bench::register_growth({
    {"text/glyph_view_edit", glyph_view_edit, 1000, 4000},
    {"text/report_alias_chain", report_alias_chain, 2000, 8000},
    {"text/report_chain_users", report_chain_users, 2000, 8000},
    {"text/report_far_ink", report_far_ink, 11, 44},
    {"text/specimen_alias_chain", specimen_alias_chain, 2000, 8000},
    // Aliases on each side of the pairs: four times the pairs.
    {"text/ttf_shared_kerning", ttf_shared_kerning, 256, 512},
});

}  // namespace
