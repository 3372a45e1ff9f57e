// A .pxop text as lines. It is never refused as a whole: a line that does not parse stays as typed.
#pragma once

#include <optext/document.h>
#include <pxops/op.h>
#include <pxops/parse.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pxops {

struct Render;  // <pxops/render.h>

struct Language {
  using Op = pxops::Op;

  static Result<Op> parse_op(optext::Words words) { return pxops::parse_op(words); }
  static std::string op_text(const Op& op) { return op.text(); }
  static optext::Nesting nesting(const Op& op);
};

using Line = optext::Line<Language>;
using LineContent = optext::LineContent<Op>;
using optext::LineError;

// The text of one line, without its line feed.
Line parse_line(std::string_view text);

struct PaletteEntry {
  std::string name;
  size_t line = 0;      // of its `pal` op
  uint32_t colour = 0;  // as in `PalOp`

  bool operator==(const PaletteEntry&) const = default;
};

inline constexpr size_t all_lines = std::numeric_limits<size_t>::max();

// The base class has `lines`, `text`, `reindent`, `insert`, `set_op` and `set_off`. A line runs
// unless it is turned off or lies in a group that is.
struct Document : optext::Document<Language> {
  static Document parse(std::string_view text);

  // Replays the first `line_count` lines. A line that cannot run becomes a problem of the render,
  // and the run goes on.
  Render render(size_t line_count = all_lines) const;

  // The ops that run, canonical and one a line, without indentation, comments or a group's `{`.
  std::string export_text() const;

  // The `pal` lines that run.
  std::vector<PaletteEntry> palette() const;

  // The operand of the `color` line in effect just before `line`. Any index is allowed.
  std::optional<ColourRef> colour_at(size_t line) const;
  // Likewise of the `thickness` line; 1 where there is none.
  int32_t thickness_at(size_t line) const;

  // The `group` line, on or off, whose block holds `line`. A block holds its own first line and
  // its `}`. Any index is allowed.
  std::optional<size_t> group_of(size_t line) const;
};

}  // namespace pxops
