// The codes and bit layouts of .pxob, which the reader and the writer share.
//
// A file is the magic, the canvas's size, the palette, the region names and then ops to its end.
// An op is its opcode byte and its operands. Every number here is frozen by shipped files.
#pragma once

#include <pxops/op.h>
#include <sdf/setting_fields.h>

#include <cstdint>

namespace pxops::pxob {

enum class Code : uint8_t {
  color,
  pattern,
  pattern_off,
  clear,
  pixel,
  line,
  poly,
  poly_closed,
  rect,
  fill_rect,
  ellipse,
  fill_ellipse,
  flood,
  mirror_x,
  mirror_y,
  mirror_x_area,
  mirror_y_area,
  copy,
  group,
  end,
  place,
  region,
  run,
  gradient,
  gradient_off,
  noise,
  noise_off,
  thickness,
  sdf,
};

// In the opcode byte: the op's numbers, though never its counts and indexes, are zigzag codes.
inline constexpr uint8_t signed_flag = 0x80;

// The first operand of a gradient or a noise.
inline constexpr uint8_t kind_bits = 0x0F;
inline constexpr uint8_t stepped_flag = 0x10;

// Beside the transform in the flags of a `place`.
inline constexpr uint8_t recolours_flag = 0x10;
inline constexpr uint8_t region_flag = 0x20;

constexpr uint8_t transform_bits(const Transform& transform) {
  return static_cast<uint8_t>((transform.flipx ? 1 : 0) | (transform.flipy ? 2 : 0) |
                              transform.turns << 2);
}

constexpr Transform transform_from_bits(uint8_t bits) {
  return {(bits & 1) != 0, (bits & 2) != 0, static_cast<uint8_t>((bits >> 2) & 3)};
}

inline constexpr uint32_t all_settings = 0xFFFF;

// Calls visit(bit, field) for each `sdf` setting. A varint holds the bits of those that differ
// from their defaults, and their values follow in this order.
template <class Visit>
void for_each_setting(Visit&& visit) {
  uint32_t position = 0;
  sdf::for_each_setting([&](const auto& field) { visit(1u << position++, field); });
}

}  // namespace pxops::pxob
