// How the SDF preview draws a field: the image's in the pixel workspace, the atlas in the text one.
#pragma once

#include <cstdint>

namespace quorvane {

struct SdfPreview {
  static constexpr std::uint32_t max_zoom = 32;
  static constexpr float max_softness = 0.5f;

  std::uint32_t zoom = 8;  // Pixels a texel.
  float threshold = 0.5f;  // The value at which the edge is drawn.
  float softness = 0.0f;   // Half the width of the step about it.
  bool open = false;       // Whether its window shows.

  bool operator==(const SdfPreview&) const = default;
};

}  // namespace quorvane
