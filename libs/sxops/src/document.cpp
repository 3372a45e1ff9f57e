/*
 * Reads documents from text and writes them back in short form, one live op to a line.
 */
#include <optext/live_lines.h>
#include <sxops/bank.h>
#include <sxops/document.h>

namespace sxops {

optext::Nesting Language::nesting(const Op& op) {
  if (op.opens_block()) return optext::Nesting::Opens;
  return op.closes_block() ? optext::Nesting::Closes : optext::Nesting::None;
}

DocLine parse_line(std::string_view line) { return DocLine::parse(line); }

Document Document::parse(std::string_view text) { return {{parse_lines(text)}}; }

std::string Document::minified() const {
  constexpr std::string_view opening_brace = " {";
  std::string out;
  optext::for_each_live_op(*this, all_lines, [&](std::size_t, const Op& op) {
    out += op.fmt();
    // Cuts the brace by length alone, so the text of an op that opens a block must end in exactly
    // these two characters.
    if (op.opens_block()) out.resize(out.size() - opening_brace.size());
    out += '\n';
  });
  return out;
}

}  // namespace sxops
