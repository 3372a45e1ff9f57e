// The lowest and highest value of any run of blocks, found without walking the run.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace quorvane {

// Of no values at all, `low` is above `high`.
struct Extent {
  float low = std::numeric_limits<float>::max();
  float high = std::numeric_limits<float>::lowest();

  // A NaN changes nothing.
  void include(float value) { include({value, value}); }
  void include(const Extent& other) {
    low = other.low < low ? other.low : low;
    high = other.high > high ? other.high : high;
  }

  bool clips() const { return low < -1.0f || high > 1.0f; }
  bool operator==(const Extent&) const = default;
};

class Extents {
 public:
  Extents() = default;
  // `blocks` are those from block `first` on; any before it has no values.
  explicit Extents(const std::vector<Extent>& blocks, std::size_t first = 0);

  // The blocks held, from the first one.
  std::size_t size() const { return tree_.size() / 2; }

  // Of the blocks from `first` up to `end` that exist, in time logarithmic in their number.
  Extent over(std::size_t first, std::size_t end) const;

 private:
  // A segment tree: node i covers nodes 2i and 2i + 1, and the second half is the blocks.
  std::vector<Extent> tree_;
  std::size_t first_ = 0;
};

}  // namespace quorvane
