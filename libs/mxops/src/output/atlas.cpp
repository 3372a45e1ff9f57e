/*
 * Looks up atlas regions by name and turns their texel rectangles into shares of the atlas size.
 */
#include <mxops/atlas.h>

#include <algorithm>
#include <map>
#include <string_view>

namespace mxops {

std::vector<const AtlasRegion*> Atlas::find(std::span<const std::string> names) const {
  std::map<std::string_view, const AtlasRegion*> by_name;
  for (const AtlasRegion& region : regions) by_name[region.name] = &region;
  std::vector<const AtlasRegion*> found;
  // An unknown name adds null here, so the result matches `names` one for one. Of regions with the
  // same name the last wins.
  for (const std::string& name : names) found.push_back(by_name[name]);
  return found;
}

std::vector<RegionRect> region_rects(const Atlas& atlas, std::span<const std::string> names) {
  // An x of 16 and a w of 16 in a width of 64 give 0.25 and 0.5. A size of 0 is divided by as 1.
  const auto share = [](std::uint32_t texels, std::uint32_t of) {
    return static_cast<float>(texels) / static_cast<float>(std::max(of, 1u));
  };
  std::vector<RegionRect> rects;
  for (const AtlasRegion* region : atlas.find(names)) {
    rects.push_back(!region ? RegionRect{}
                            : RegionRect{true, share(region->x, atlas.width),
                                         share(region->y, atlas.height),
                                         share(region->x + region->w, atlas.width),
                                         share(region->y + region->h, atlas.height)});
  }
  return rects;
}

}  // namespace mxops
