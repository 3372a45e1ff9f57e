// Which lines of a document count, in a language whose blocks nest.
#pragma once

#include <optext/document.h>
#include <optext/lines.h>

#include <cstddef>

namespace optext {

// Calls visit(index, line) for each line in effect, blank lines and comments included: all but the
// ops that are turned off and whatever lies in a block that is turned off, through its own `}`.
template <class Language, class Visit>
void for_each_line_in_effect(const Document<Language>& document, Visit&& visit) {
  Depth turned_off;
  for (std::size_t index = 0; index < document.lines.size(); ++index) {
    const Line<Language>& line = document.lines[index];
    if (turned_off.open() > 0 || (line.off && line.op())) {
      turned_off.step(line.nesting());
    } else {
      visit(index, line);
    }
  }
}

}  // namespace optext
