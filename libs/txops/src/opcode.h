// The codes that the .txob reader and writer share. They are stored in files: never renumber them.
#pragma once

#include <cstdint>

namespace txops::binary {

enum class Opcode : uint8_t {
  Metrics,
  Pen,
  UseFont,
  Part,
  GlyphWithBlock,
  Glyph,
  Alias,
  At,
  AtWithAdvance,
  End,
  Line,
  Poly,
  ClosedPoly,
  Ellipse,
  Arc,
  Dots,
  Place,
  UseGlyph,
  Kern,
  Thickness,
};

// Set in the opcode byte of an op that has a negative number: all its numbers are zigzag-coded.
inline constexpr uint8_t negative_flag = 0x80;

inline constexpr uint8_t flipx_flag = 1;
inline constexpr uint8_t flipy_flag = 2;

}  // namespace txops::binary
