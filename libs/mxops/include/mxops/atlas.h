// A texture atlas of named regions. Faces name their region, so the atlas can be packed afresh
// without building the mesh again.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace mxops {

// In texels.
struct AtlasRegion {
  std::string name{};
  std::uint32_t x = 0;
  std::uint32_t y = 0;
  std::uint32_t w = 0;
  std::uint32_t h = 0;
  bool operator==(const AtlasRegion&) const = default;
};

struct Atlas {
  std::vector<AtlasRegion> regions{};
  std::vector<std::uint8_t> rgba{};  // four bytes a texel, rows from the top
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  // For each name the last region that bears it, or null.
  std::vector<const AtlasRegion*> find(std::span<const std::string> names) const;
  bool operator==(const Atlas&) const = default;
};

// A region as fractions of the atlas, with v growing down.
struct RegionRect {
  bool present = false;
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  bool operator==(const RegionRect&) const = default;
};

// One rectangle a name.
std::vector<RegionRect> region_rects(const Atlas& atlas, std::span<const std::string> names);

}  // namespace mxops
