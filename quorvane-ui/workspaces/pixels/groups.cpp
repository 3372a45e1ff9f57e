/*
 * Finds a group's uses and its definition by comparing names along the document's lines. Nothing
 * is cached, so each call scans afresh and the answers follow every edit.
 */
#include "workspaces/pixels/groups.h"

#include <algorithm>

namespace quorvane {

std::size_t placement_count(const pxops::Document& document, std::string_view group) {
  return std::ranges::count_if(document.lines, [&](const pxops::Line& line) {
    // Null for a line of another kind.
    const auto* place = line.op_as<pxops::PlaceOp>();
    return place && !line.off && place->name == group;
  });
}

std::optional<std::size_t> group_line(const pxops::Document& document, std::string_view group) {
  for (std::size_t i = 0; i < document.lines.size(); ++i) {
    const auto* op = document.lines[i].op_as<pxops::GroupOp>();
    if (op && op->name == group) return i;
  }
  return std::nullopt;
}

}  // namespace quorvane
