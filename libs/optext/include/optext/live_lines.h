// Which lines of a document count, in a language whose blocks do not nest.
#pragma once

#include <optext/document.h>

#include <cstddef>

namespace optext {

// Calls visit(index, line) for the op lines and problem lines among the first `count`, except for
// ops that are turned off, and everything from a block that is off through the next `}`, on or off.
template <class Language, class Visit>
void for_each_live_line(const Document<Language>& document, std::size_t count, Visit&& visit) {
  bool skipping = false;
  for (std::size_t index = 0; index < std::min(count, document.lines.size()); ++index) {
    const Line<Language>& line = document.lines[index];
    if (skipping) {
      skipping = line.nesting() != Nesting::Closes;
    } else if (line.off && line.op()) {
      skipping = line.nesting() == Nesting::Opens;
    } else if (line.op() || line.problem()) {
      visit(index, line);
    }
  }
}

// As above, with visit(index, op) for the op lines alone.
template <class Language, class Visit>
void for_each_live_op(const Document<Language>& document, std::size_t count, Visit&& visit) {
  for_each_live_line(document, count, [&](std::size_t index, const Line<Language>& line) {
    if (line.op()) visit(index, *line.op());
  });
}

}  // namespace optext
