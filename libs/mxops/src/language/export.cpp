/*
 * Writes the op lines in effect, one per line of text. Lines that use params keep their own words,
 * so the `$` survives, and the others get the op's canonical text.
 */
#include "language/export.h"

#include <optext/lines_in_effect.h>

namespace mxops {
namespace {

std::string export_line(const Line& line) {
  if (uses_params(line)) return *op_text(line);
  constexpr std::string_view opener = " {";
  std::string text = line.op()->fmt();
  // OpText puts "{" last, so this cuts exactly that and its space.
  if (line.op()->opens_block()) text.resize(text.size() - opener.size());
  return text;
}

}  // namespace

std::vector<std::size_t> exported_lines(const Document& document) {
  std::vector<std::size_t> kept;
  optext::for_each_line_in_effect(document, [&](std::size_t index, const Line& line) {
    if (line.op()) kept.push_back(index);
  });
  return kept;
}

std::string Document::export_text() const {
  std::string source;
  for (const std::size_t i : exported_lines(*this)) source.append(export_line(lines[i])) += '\n';
  return source;
}

}  // namespace mxops
