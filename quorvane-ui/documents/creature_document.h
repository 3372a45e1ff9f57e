// The document of the creature workspace: CXOP lines and the creature that they build.
#pragma once

#include <cxops/creature.h>

#include "documents/creature_lines.h"
#include "documents/history.h"

namespace quorvane {

struct CreatureKind {
  using Lines = CreatureLines;
  using Line = CreatureLine;
  using Evaluation = cxops::Creature;
  static constexpr WorkspaceKind workspace = WorkspaceKind::Creature;
  static constexpr auto problems = &Evaluation::problems;

  static Line parse_line(std::string_view text);
  static LineInfo line_info(const Line& line);
  Evaluation evaluate(const Lines& lines, std::size_t upto) const;
};

extern template class DocumentHistory<CreatureKind>;
using CreatureDocument = DocumentHistory<CreatureKind>;

// The bones below `root`, or the whole skeleton without one: depth first, each before its children.
std::vector<std::size_t> creature_descendants(const std::vector<cxops::Bone>& bones,
                                              std::optional<std::size_t> root);

}  // namespace quorvane
