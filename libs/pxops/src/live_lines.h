// Which lines of a document count: the one rule behind the renderer, the export and the queries.
#pragma once

#include <pxops/document.h>

#include <algorithm>

namespace pxops {

// Calls visit(index, line) for each of the first `count` lines, except for ops that are turned off
// and everything from a `group` that is off through the next `}`.
template <class Visit>
void for_each_live_line(const Document& document, size_t count, Visit&& visit) {
  bool skipping = false;
  for (size_t index = 0; index < document.lines.size() && index != count; ++index) {
    const Line& line = document.lines[index];
    if (skipping) {
      skipping = !line.op_as<EndOp>();
    } else if (line.off && line.op()) {
      skipping = line.op()->is<GroupOp>();
    } else {
      visit(index, line);
    }
  }
}

// As above, with visit(index, op) for the op lines alone.
template <class Visit>
void for_each_live_op(const Document& document, size_t count, Visit&& visit) {
  for_each_live_line(document, count, [&](size_t index, const Line& line) {
    if (line.op()) visit(index, *line.op());
  });
}

// Only a line's own `~` counts here: a `pal` inside a group that is off still rules it out.
inline bool uses_default_palette(const Document& document) {
  return std::ranges::none_of(document.lines,
                              [](const Line& line) { return !line.off && line.op_as<PalOp>(); });
}

}  // namespace pxops
