// The named directions from which the 3D views can look.
#pragma once

#include <array>
#include <string_view>

namespace quorvane {

// Angles are in degrees, and a positive pitch looks down from above.
struct CameraPreset {
  std::string_view name;
  float yaw;
  float pitch;
  std::string_view tooltip;
};

// Iso's pitch is the arctangent of 1/√2. For 2:1 it is 30 because sin 30° = 0.5, which halves the
// floor's depth on screen.
inline constexpr std::array<CameraPreset, 7> camera_presets = {{
    {"Front", 0, 0, "Looking along -Z"},
    {"Side", 90, 0, "Looking along +X"},
    {"Top", 0, 90, "Looking straight down"},
    {"Back", 180, 0, "Looking along +Z"},
    {"3/4", 35, 25, "A three-quarter view"},
    {"Iso", 45, 35.264389f,
     "True isometric: 45° around, 35.26° down; the three axes are foreshortened alike"},
    {"2:1", 45, 30,
     "Game isometric (dimetric): 45° around, 30° down; a square floor tile is twice as wide as it "
     "is tall"},
}};

}  // namespace quorvane
