// The document of the sound workspace: SXOP lines and the bank that they compile to.
#pragma once

#include <sxops/bank.h>
#include <sxops/document.h>

#include "documents/history.h"

namespace quorvane {

struct SoundKind {
  using Lines = sxops::Document;
  using Line = Lines::Line;
  using Evaluation = sxops::Bank;
  static constexpr WorkspaceKind workspace = WorkspaceKind::Sound;
  static constexpr auto problems = &Evaluation::problems;

  static Line parse_line(std::string_view text);
  static LineInfo line_info(const Line& line);
  Evaluation evaluate(const Lines& lines, std::size_t upto) const;
};

extern template class DocumentHistory<SoundKind>;
using SoundDocument = DocumentHistory<SoundKind>;

}  // namespace quorvane
