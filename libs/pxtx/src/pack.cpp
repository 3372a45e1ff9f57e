/*
 * Packs a row-major stream of byte values in three ways and keeps the shortest result. Palette
 * indices and plane levels share this path; a plane only has its number of possible values worked
 * out from its bits first.
 */
#include <pxtx/pxtx.h>

#include <algorithm>
#include <bit>

namespace pxtx {
namespace {

using optext::Bytes;
using optext::ByteView;

constexpr std::uint8_t repeat_code = 0x00;
constexpr std::uint8_t copy_code = 0x40;
constexpr std::uint8_t value_code = 0xC0;
constexpr std::uint8_t escape_code = 0xFF;
constexpr std::size_t longest_run = 64;

// `possible` must be at least 1. Five values need bit_width(4) = 3 bits; a single value needs
// none, so the stream is empty.
Bytes pack_bits(ByteView values, std::size_t possible) {
  const auto bits = static_cast<std::size_t>(std::bit_width(possible - 1));
  Bytes out((values.size() * bits + 7) / 8);
  std::size_t position = 0;
  for (const std::uint8_t value : values) {
    for (std::size_t bit = bits; bit-- > 0; ++position) {
      out[position / 8] |= static_cast<std::uint8_t>((value >> bit & 1) << (7 - position % 8));
    }
  }
  return out;
}

// How many values from `start` on equal the value `distance` before them, up to one code's worth.
std::size_t match_length(ByteView values, std::size_t start, std::size_t distance) {
  // The first value has nothing to repeat, and the first row has no row above it.
  if (start < distance) return 0;
  const std::size_t limit = std::min(values.size(), start + longest_run);
  std::size_t end = start;
  while (end < limit && values[end] == values[end - distance]) ++end;
  return end - start;
}

Bytes pack_runs(ByteView values, std::size_t width) {
  Bytes out;
  for (std::size_t position = 0; position < values.size();) {
    const std::size_t repeated = match_length(values, position, 1);
    const std::size_t copied = match_length(values, position, width);
    if (const std::size_t run = std::max(repeated, copied); run > 0) {
      // A tie goes to the repeat.
      const std::uint8_t code = copied > repeated ? copy_code : repeat_code;
      // A run of 1 to 64 is stored less one, so it stays within its code's 64 numbers.
      out.push_back(static_cast<std::uint8_t>(code + run - 1));
      position += run;
    } else if (const std::uint8_t value = values[position++]; value < escape_code - value_code) {
      // Stops at 62, because 63 would give FF, the escape.
      out.push_back(static_cast<std::uint8_t>(value_code + value));
    } else {
      out.push_back(escape_code);
      out.push_back(value);
    }
  }
  return out;
}

}  // namespace

Packed pack(ByteView values, std::size_t possible, std::size_t width) {
  // The order matters: `min_element` returns the first of equals, so Raw wins a tie, then Bits.
  Packed candidates[] = {{Packing::Raw, Bytes(values.begin(), values.end())},
                         {Packing::Bits, pack_bits(values, possible)},
                         {Packing::Runs, pack_runs(values, width)}};
  return std::move(
      *std::ranges::min_element(candidates, {}, [](const Packed& p) { return p.bytes.size(); }));
}

// The plane must hold at least `pixels` levels.
Packed pack_plane(const Plane& plane, std::size_t pixels, std::size_t width) {
  return pack(plane.levels.first(pixels), std::size_t{1} << plane.bits, width);
}

}  // namespace pxtx
