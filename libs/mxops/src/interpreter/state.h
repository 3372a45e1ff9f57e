// The interpreter: what a build has made so far, and the ops that change it.
#pragma once

#include <mxops/build.h>
#include <mxops/op.h>
#include <optext/result.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "mesh/uv.h"
#include "shapes/sweep.h"

namespace mxops {

using optext::fail;
using optext::Result;

struct OpenGroup {
  Group group;
  std::uint16_t material = 0;  // the current one when it opened, which its `}` gives back
};

struct OpenSweep {
  Lathe op;
  std::size_t line = 0;
  std::vector<SweepRing> rings{};

  std::string_view keyword() const { return op.loft ? "loft" : "lathe"; }
};

struct BuildState {
  Build build;
  // Groups do not nest and a sweep holds only rings, so there is at most one of each.
  std::optional<OpenGroup> open_group;
  std::optional<OpenSweep> open_sweep;
  std::size_t line = 0;
  std::uint16_t material = 0;
  // By the groups closed so far, and by those of the other builds that share their totals.
  GroupsHeld groups_held;

  // Where each name is in the lists of `build`.
  std::map<std::string, std::uint16_t> material_index;
  std::map<std::string, std::uint16_t> region_index;
  std::map<std::string, std::size_t> group_index;
  std::set<std::string> param_names;

  // The mesh that ops act on.
  Mesh& target() { return open_group ? open_group->group.mesh : build.mesh; }
  const Mesh& target() const { return open_group ? open_group->group.mesh : build.mesh; }
};

// An op that is refused changes nothing, except that a refused sweep is closed all the same and
// that region names entered on the way stay.
Result<void> apply_op(BuildState& state, const Op& op);

Result<void> push_material(BuildState& state, Material material);
Result<void> add_shape(BuildState& state, const Shape& shape);
Result<void> close_sweep(BuildState& state);
void close_group(BuildState& state);

// Enters the names of the map that are new, in the order written.
Result<SideRegions> side_regions(BuildState& state, const UvMap& map);

// Refuses a target of this size if it passes a limit, or inside a group the groups' totals.
Result<void> check_size(const BuildState& state, std::uint64_t faces, std::uint64_t corners);
// The same for the target with the addition.
Result<void> check_room(const BuildState& state, const Mesh& addition);
// Only the groups' totals, for an open group of this size.
Result<void> check_groups_total(const BuildState& state, std::uint64_t faces,
                                std::uint64_t corners);
optext::Failure too_many_corners();

}  // namespace mxops
