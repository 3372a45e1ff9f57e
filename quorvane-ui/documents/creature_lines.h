// The lines of a creature. They stay plain text: only the build knows what they mean.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "documents/workspace_document.h"

namespace quorvane {

struct CreatureLine {
  std::string text;

  // Only drops the carriage returns at its end.
  static CreatureLine parse(std::string_view source);

  bool operator==(const CreatureLine&) const = default;
};

// The line trimmed, without its `~` and its trailing comment. The `#` of a colour starts no
// comment.
std::string_view creature_op_text(std::string_view line);

// Never an Error.
LineInfo creature_line_info(std::string_view line);

struct CreatureLines {
  std::vector<CreatureLine> lines;

  static CreatureLines parse(std::string_view source);

  // Every line followed by a line feed.
  std::string text() const;
  // The lines before `upto`, with line feeds between them.
  std::string text_upto(std::size_t upto) const;

  // Puts every op line at the depth of its blocks.
  void reindent();
  // Keeps the line's indentation and wording. False for `}` and for a line without an op.
  bool set_off(std::size_t index, bool off);
};

}  // namespace quorvane
