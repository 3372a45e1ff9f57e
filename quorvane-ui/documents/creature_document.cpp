#include "documents/creature_document.h"

#include "documents/history_impl.h"

namespace quorvane {

CreatureLine CreatureKind::parse_line(std::string_view text) { return CreatureLine::parse(text); }

LineInfo CreatureKind::line_info(const Line& line) { return creature_line_info(line.text); }

cxops::Creature CreatureKind::evaluate(const Lines& lines, std::size_t upto) const {
  return cxops::build_str(lines.text_upto(upto));
}

template class DocumentHistory<CreatureKind>;

std::vector<std::size_t> creature_descendants(const std::vector<cxops::Bone>& bones,
                                              std::optional<std::size_t> root) {
  // Children are listed last first, the order in which a stack takes them.
  std::vector<std::vector<std::size_t>> children(bones.size());
  std::vector<std::size_t> stack;
  for (std::size_t bone = bones.size(); bone-- > 0;) {
    const std::optional<std::size_t> parent = bones[bone].parent;
    if (parent == root) {
      stack.push_back(bone);
    } else if (parent && *parent < bones.size()) {
      children[*parent].push_back(bone);
    }
  }

  // Each bone is in one list and the root's is never read again, so even a cycle ends.
  std::vector<std::size_t> order;
  while (!stack.empty()) {
    order.push_back(stack.back());
    stack.pop_back();
    stack.insert(stack.end(), children[order.back()].begin(), children[order.back()].end());
  }
  return order;
}

}  // namespace quorvane
