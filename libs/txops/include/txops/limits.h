// The limits that keep a small file from asking for unbounded time or memory.
#pragma once

#include <cstdint>

namespace txops {

// Every number written in a line lies within plus and minus this.
inline constexpr int32_t max_number = 256;
inline constexpr int32_t max_thickness = 32;

// How deep fonts may build on each other.
inline constexpr uint32_t max_base_depth = 8;
// The strokes that the `place` lines of one file copy.
inline constexpr uint64_t max_placed_strokes = 1048576;
// The strokes and further uses that one glyph takes in through `use`.
inline constexpr uint64_t max_used_items = 65536;
// The same for all the glyphs of a font together.
inline constexpr uint64_t max_font_used_items = 1048576;
// How deep uses nest; alias steps do not count.
inline constexpr uint32_t max_use_depth = 64;
// How many cells from the origin, along either axis, a stroke may end up.
inline constexpr int32_t max_reach = 1000;
// The pairs that the `kern` lines of one file set, and the pairs of a font at a size.
inline constexpr uint64_t max_kerning_pairs = 4194304;

inline constexpr uint64_t max_glyph_pixels = 67108864;
// The bitmaps of a whole font at one size, each alias with its own.
inline constexpr uint64_t max_font_pixels = 1073741824;
inline constexpr uint64_t max_atlas_texels = 67108864;
// The bytes of text that a .txob may decode to.
inline constexpr uint64_t max_decoded_text = 67108864;

}  // namespace txops
