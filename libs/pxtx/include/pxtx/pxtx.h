// The writer of PXTX, a small container for indexed textures with one bit of alpha or, instead, a
// distance-field plane.
//
//   "PXTX", then a byte each: version (1, or 2 with a plane), width - 1, height - 1, entries - 1,
//   alpha mode (0 opaque, 1 one transparent entry, 2 the plane), the transparent entry, the
//   indices' Packing, the plane's bits; red, green and blue of each entry; the packed indices;
//   and with a plane its Packing and its packed levels.
#pragma once

#include <optext/bytes.h>
#include <optext/result.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pxtx {

inline constexpr std::uint32_t max_side = 256;
inline constexpr std::size_t max_entries = 256;

// Coverage as one level of `bits` bits (1 to 3) a pixel, row-major.
struct Plane {
  optext::ByteView levels;
  std::uint8_t bits = 0;
};

// The file, or why there can be none. `indices` has a byte a pixel, row-major, and `palette` four
// bytes an entry: red, green, blue and straight alpha. Safe on any input.
optext::Result<optext::Bytes> encodePxtx(optext::ByteView indices, optext::ByteView palette,
                                         std::uint32_t width, std::uint32_t height,
                                         std::optional<Plane> plane = std::nullopt);

// What a user must change before a texture of this size and palette can be written.
std::vector<std::string> check(std::uint32_t width, std::uint32_t height, optext::ByteView palette);

struct Indexed {
  optext::Bytes palette;
  optext::Bytes indices;
  std::optional<std::uint8_t> transparent;
};

// The same picture with its entries sorted by red, green and blue; equal colours keep their order.
// Every index must name one of at most `max_entries` entries.
Indexed order_palette(optext::ByteView palette, optext::ByteView indices,
                      std::optional<std::uint8_t> transparent);

enum class Packing : std::uint8_t {
  // One byte a value.
  Raw,
  // The fewest bits that hold every possible value, most significant first, across bytes.
  Bits,
  // Byte codes: 00-3F repeats the last value 1 to 64 times, 40-7F copies 1 to 64 values from the
  // row above, C0-FE is a value from 0 to 62, and FF is followed by any value.
  Runs,
};

struct Packed {
  Packing packing = Packing::Raw;
  optext::Bytes bytes;
};

// The shortest packing of `values`, each below `possible`, in rows of `width`; the first on a tie.
Packed pack(optext::ByteView values, std::size_t possible, std::size_t width);

// Likewise for the first `pixels` levels of a plane.
Packed pack_plane(const Plane& plane, std::size_t pixels, std::size_t width);

}  // namespace pxtx
