// A flat hash table that finds the earlier item equal to a new one. It holds only item numbers:
// the items stay in the caller's lists, so their order never depends on the hashing.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace mxops {

inline constexpr std::uint32_t no_index = 0xffffffff;

template <std::size_t N>
constexpr std::array<std::uint32_t, N> bits_of(const std::array<float, N>& values) {
  return std::bit_cast<std::array<std::uint32_t, N>>(values);
}

class HashIndex {
 public:
  explicit HashIndex(std::size_t expected = 0)
      : slots_(std::bit_ceil(std::max<std::size_t>(2 * expected, 16))) {}

  // The number of the item that has `key`; if there is none, `fresh`, which is entered.
  // `key_of` gives the key of any item entered before.
  template <std::size_t N, class KeyOf>
  std::uint32_t find_or_add(const std::array<std::uint32_t, N>& key, std::uint32_t fresh,
                            KeyOf key_of) {
    if (2 * size_ >= slots_.size()) grow();
    const std::uint32_t hash = hash_of(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      if (slot.item == no_index) {
        slot = {hash, fresh};
        ++size_;
        return fresh;
      }
      if (slot.hash == hash && key_of(slot.item) == key) return slot.item;
    }
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t item = no_index;
  };

  template <std::size_t N>
  static std::uint32_t hash_of(const std::array<std::uint32_t, N>& key) {
    constexpr std::uint64_t golden_ratio = 0x9e3779b97f4a7c15;
    std::uint64_t hash = 0;
    for (const std::uint32_t word : key) hash = (std::rotl(hash, 32) ^ word) * golden_ratio;
    return static_cast<std::uint32_t>(hash >> 32);
  }

  void grow() {
    const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.item == no_index) continue;
      std::size_t at = slot.hash & mask;
      while (slots_[at].item != no_index) at = (at + 1) & mask;
      slots_[at] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

// Numbers keys of N words in the order that they are first met.
template <std::size_t N>
class Numbering {
 public:
  using Key = std::array<std::uint32_t, N>;

  explicit Numbering(std::size_t expected = 0) : index_(expected) { keys_.reserve(expected); }

  std::uint32_t number(const Key& key) {
    const auto fresh = static_cast<std::uint32_t>(keys_.size());
    const std::uint32_t found =
        index_.find_or_add(key, fresh, [&](std::uint32_t other) { return keys_[other]; });
    if (found == fresh) keys_.push_back(key);
    return found;
  }

  // True the first time that a key is met.
  bool enter(const Key& key) {
    const std::size_t fresh = keys_.size();
    return number(key) == fresh;
  }

  std::vector<Key> keys() && { return std::move(keys_); }

 private:
  HashIndex index_;
  std::vector<Key> keys_;
};

// The two points of an edge, the smaller first.
using EdgeKey = std::array<std::uint32_t, 2>;

constexpr EdgeKey edge_key(std::uint32_t a, std::uint32_t b) {
  return {std::min(a, b), std::max(a, b)};
}

}  // namespace mxops
