// Which lines of a document count.
#pragma once

#include <sxops/document.h>

#include <algorithm>

namespace sxops {

// Calls `visit(index, line)` for the op lines and problem lines before `up_to`, except turned-off
// ops and everything from a turned-off `group` or `pattern` to the next `}`, on or off.
template <class Visit>
void for_lines_in_effect(const Document& document, std::size_t up_to, const Visit& visit) {
  bool skipping = false;
  for (std::size_t index = 0; index < std::min(up_to, document.lines.size()); ++index) {
    const DocLine& line = document.lines[index];
    const Op* op = line.op();
    if (skipping) {
      skipping = !(op && op->closes_block());
    } else if (op && line.off) {
      skipping = op->opens_block();
    } else if (op || line.problem()) {
      visit(index, line);
    }
  }
}

}  // namespace sxops
