/*
 * Finds the lines that set up the whole font and works out where missing ones belong. font_lines
 * makes one pass over the document, the position functions build on such searches, and
 * insert_font_line puts the new line in. The two pen functions read the finished font instead of
 * its lines.
 */
#include "workspaces/text/font_lines.h"

#include <optext/lines.h>

#include <algorithm>

namespace quorvane {
namespace {

namespace op = txops::op;

std::optional<std::size_t> first_txop_line(const txops::Document& lines) {
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    if (lines.lines[i].op_as<op::Version>()) return i;
  }
  return std::nullopt;
}

}  // namespace

FontLines font_lines(const txops::Document& lines) {
  FontLines found;
  optext::Depth depth;
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    const txops::DocLine& line = lines.lines[i];
    // Stepped for every line, even one that is off, so that the depth stays right for the lines
    // after it.
    const bool top_level = depth.step(line.nesting()) == 0;
    // Looked up before the filter below, which would drop lines that are off or nested.
    if (!found.base) {
      if (const auto* use = line.op_as<op::UseFont>()) found.base = use->name;
    }
    if (!top_level || line.off) continue;
    if (!found.metrics && line.op_as<op::Metrics>()) found.metrics = i;
    if (!found.pen && line.op_as<op::Pen>()) found.pen = i;
  }
  return found;
}

std::size_t metrics_position(const txops::Document& lines) {
  const std::optional<std::size_t> txop = first_txop_line(lines);
  return txop ? *txop + 1 : 0;
}

std::size_t pen_position(const txops::Document& lines) {
  const std::optional<std::size_t> metrics = font_lines(lines).metrics;
  return metrics ? *metrics + 1 : metrics_position(lines);
}

void insert_font_line(TextDocument& document, std::size_t position, std::string_view text) {
  // A position past the end appends the line.
  position = std::min(position, document.line_count());
  document.edit([&](txops::Document& lines) {
    TextDocument::insert_text(lines, position, text);
    // Done inside the same edit, so one undo takes back the line and the new indents together.
    lines.reindent();
  });
  // Waits for the edit, since the line does not exist before it.
  document.set_selection(position);
}

std::vector<std::int32_t> pen_preview(const std::optional<txops::Font>& font) {
  std::vector<std::int32_t> widths;
  if (!font) return widths;
  for (std::uint32_t size = 1; size <= 6; ++size) widths.push_back(font->pen_width(size));
  return widths;
}

double default_ttf_pen(const txops::Font& font) {
  // An empty table has no last entry to read. A table of 1 2 2 3 gives 3 / 4 = 0.75.
  if (font.pen.empty()) return 1.0;
  return static_cast<double>(font.pen.back()) / static_cast<double>(font.pen.size());
}

}  // namespace quorvane
