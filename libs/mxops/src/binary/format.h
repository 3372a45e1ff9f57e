// The constants of the .mxob format. A file is the magic and then, to its end, one opcode and its
// arguments after another. Stored files depend on every value here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mxops::binary {

inline constexpr std::string_view magic = "MXO\x01";

enum class Opcode : std::uint8_t {
  mat = 0,
  material = 1,
  smooth = 2,
  box = 3,  // the shapes follow ShapeKind's order
  sphere = 4,
  cylinder = 5,
  cone = 6,
  plane = 7,
  torus = 8,
  subdivide = 9,
  noise = 10,
  jitter = 11,
  move = 12,
  rotate = 13,
  scale = 14,
  mirror = 15,
  group = 16,
  end = 17,
  place = 18,
  tint = 19,
  gradient = 20,
  facing = 21,
  region_names = 22,
  texture = 23,
  uv = 24,
  lathe = 25,
  loft = 26,
  ring = 27,
  slice = 28,
  taper = 29,
  twist = 30,
  bend = 31,
  array = 32,
  inflate = 33,
  text_line = 34,  // a line with expressions, as typed
  param = 35,
  names = 36,  // of the materials, then of the groups
};

// The bits of a flags byte. Each says that an optional item follows, and the items come in this
// order.
namespace shape_flag {
enum : std::uint8_t { at = 1, smooth = 2, uv = 4, arc = 8, axis = 16, hole = 32, tip = 64 };
}
namespace copy_flag {  // `array` and `place`
enum : std::uint8_t { offset = 1, rotate = 2, scale = 4, swaps = 8 };
}
namespace ring_flag {
enum : std::uint8_t { depth = 1, offset = 2, tilt = 4, twist = 8 };
}

enum class ParamForm : std::uint8_t { plain, range, range_and_step };

// A gradient's direction byte is an Axis, or this before a vector.
inline constexpr std::uint8_t vector_direction = 3;

inline constexpr std::uint32_t max_region_names = 65'534;  // in one table
inline constexpr std::uint32_t max_names = 65'535;         // of materials, and of groups
inline constexpr std::uint32_t max_map_parts = 64;
inline constexpr std::uint32_t max_string_bytes = 4096;

}  // namespace mxops::binary
