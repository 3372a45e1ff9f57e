// What tells the note cache that a group still sounds the same.
#pragma once

#include <sxops/bank.h>

#include <cstdint>
#include <span>
#include <vector>

namespace sxops {

inline bool is_silenced(const std::vector<bool>& silenced, std::size_t group) {
  return group < silenced.size() && silenced[group];
}

// One hash a group. It changes when any of the group's lines changes or moves, and when a group
// that it places changes, is silenced, or gets another level, pan or pitch. Sends are left out,
// since they act outside every note.
std::vector<std::uint64_t> group_fingerprints(std::span<const Group> groups,
                                              const std::vector<bool>& silenced);

}  // namespace sxops
