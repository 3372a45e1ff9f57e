/*
 * Gives each texture region name a small index and resolves a uv map to one index per side. Names,
 * lines and the index map grow together in enter_region, and missing_regions later uses the stored
 * lines to place its errors.
 */
#include "interpreter/state.h"

namespace mxops {
namespace {

Result<void> enter_region(BuildState& state, const std::string& name) {
  if (state.region_index.contains(name)) return {};
  std::vector<std::string>& names = state.build.region_names;
  if (names.size() >= max_regions) return fail("too many texture regions");
  // The size before the push is the new name's position, so this has to precede push_back.
  state.region_index.emplace(name, static_cast<std::uint16_t>(names.size()));
  names.push_back(name);
  state.build.region_lines.push_back(state.line);
  return {};
}

}  // namespace

Result<SideRegions> side_regions(BuildState& state, const UvMap& map) {
  if (map.region) OPTEXT_CHECK(enter_region(state, *map.region));
  for (const PartRegion& entry : map.parts) OPTEXT_CHECK(enter_region(state, entry.region));

  SideRegions table{.turn = map.turn};
  for (std::size_t side = 0; side < side_count; ++side) {
    const std::string* name = uv::region_for(map, static_cast<Side>(side));
    // The loops above entered the map's names, so `at` finds them. A side without a name gets
    // no_region.
    table.regions[side] = name ? state.region_index.at(*name) : FaceStyle::no_region;
  }
  return table;
}

std::vector<LineError> missing_regions(const Build& build, const Atlas& atlas) {
  const std::vector<const AtlasRegion*> found = atlas.find(build.region_names);
  std::vector<LineError> errors;
  for (std::size_t i = 0; i < std::min(found.size(), build.region_lines.size()); ++i) {
    if (found[i]) continue;
    errors.push_back(
        {optext::format("the texture has no region named \"{}\"", build.region_names[i]),
         build.region_lines[i]});
  }
  return errors;
}

}  // namespace mxops
