/*
 * Picks the block that the view shows and plays by walking up from the selected line, and puts
 * that choice into words.
 */
#include "workspaces/sound/target.h"

#include <fmt/core.h>

namespace quorvane {

RenderTarget selected_block(const SoundDocument& document) {
  const auto selection = document.selection();
  if (!selection) return {};
  // Blocks do not nest, so the nearest line that opens or closes one decides.
  for (std::size_t i = *selection + 1; i-- > 0;) {
    const sxops::DocLine& line = document.line(i);
    if (const auto* group = line.op_as<sxops::op::Group>()) {
      return {RenderTarget::Kind::Group, i, group->name};
    }
    if (const auto* pattern = line.op_as<sxops::op::Pattern>()) {
      return {RenderTarget::Kind::Pattern, i, pattern->name};
    }
    if (i < *selection && line.op_as<sxops::op::End>()) break;
  }
  return {};
}

std::string target_description(const RenderTarget& target) {
  if (target.kind == RenderTarget::Kind::Whole) return "the whole sound";
  if (target.kind == RenderTarget::Kind::Pattern) {
    return fmt::format("pattern {}, alone", target.name);
  }
  return fmt::format("sound {}, alone at C4", target.name);
}

}  // namespace quorvane
