/*
 * Finds the lowest and highest value over a run of blocks with a segment tree that is built once
 * and then only read.
 */
#include "workspaces/sound/extents.h"

#include <algorithm>

namespace quorvane {

Extents::Extents(const std::vector<Extent>& blocks, std::size_t first)
    : tree_(blocks.size()), first_(first) {
  tree_.insert(tree_.end(), blocks.begin(), blocks.end());
  // Goes from the last parent down to node 1, so both children are ready before they are merged.
  for (std::size_t node = size(); node-- > 1;) {
    tree_[node] = tree_[2 * node];
    tree_[node].include(tree_[2 * node + 1]);
  }
}

Extent Extents::over(std::size_t first, std::size_t end) const {
  Extent extent;
  // With first_ at 10, blocks 4 to 13 become 0 to 3.
  first = std::max(first, first_) - first_;
  end = std::max(end, first_) - first_;
  std::size_t left = size() + std::min(first, size());
  std::size_t right = size() + std::min(end, size());
  for (; left < right; left /= 2, right /= 2) {
    // An odd left node's parent would also cover a block before the run, so the node is taken
    // alone.
    if (left % 2 == 1) extent.include(tree_[left++]);
    if (right % 2 == 1) extent.include(tree_[--right]);
  }
  return extent;
}

}  // namespace quorvane
