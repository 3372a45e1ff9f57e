// Writing and reading the binary forms: little-endian values, varints and zigzag codes.
#pragma once

#include <optext/first_error.h>

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace optext {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView as_bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view as_text(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// 0, -1, 1, -2 become 0, 1, 2, 3.
template <std::signed_integral Int>
constexpr std::make_unsigned_t<Int> zigzag(Int value) {
  const auto doubled = static_cast<std::make_unsigned_t<Int>>(value) << 1;
  return value < 0 ? ~doubled : doubled;
}
template <std::unsigned_integral Unsigned>
constexpr std::make_signed_t<Unsigned> unzigzag(Unsigned code) {
  return static_cast<std::make_signed_t<Unsigned>>((code & 1) != 0 ? ~(code >> 1) : code >> 1);
}

void push_bytes(Bytes& out, ByteView bytes);
void push_text(Bytes& out, std::string_view text);
// Unsigned LEB128 in its shortest form.
void push_varint(Bytes& out, std::uint64_t value);
// The length as a varint, then the text.
void push_string(Bytes& out, std::string_view text);

// Little-endian and big-endian. Name the width at the call: push_le<std::uint16_t>(out, n).
template <std::unsigned_integral Unsigned>
void push_le(Bytes& out, std::type_identity_t<Unsigned> value) {
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}
template <std::unsigned_integral Unsigned>
void push_be(Bytes& out, std::type_identity_t<Unsigned> value) {
  for (std::size_t i = sizeof(Unsigned); i-- > 0;) {
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}
inline void push_f32(Bytes& out, float value) {
  push_le<std::uint32_t>(out, std::bit_cast<std::uint32_t>(value));
}
inline void push_f64(Bytes& out, double value) {
  push_le<std::uint64_t>(out, std::bit_cast<std::uint64_t>(value));
}

// A format's words for the two faults that the reader finds itself. A "{}" in either stands for
// the position: where the missing data begins, or just past the varint.
struct ByteMessages {
  std::string_view ends_early = "the file ends early (byte {})";
  std::string_view too_long = "a number at byte {} is too long";
};

// Reads untrusted bytes, never past their end. After a failure the position stays where it was,
// nothing is left, and every read gives zeros; a loop over a count must still test `failed`, or
// check the count against `left` first.
class ByteReader : public FirstError {
 public:
  explicit ByteReader(ByteView bytes, ByteMessages messages = {})
      : bytes_(bytes), messages_(messages) {}

  std::size_t position() const { return position_; }
  std::size_t left() const { return failed() ? 0 : bytes_.size() - position_; }
  bool done() const { return left() == 0; }

  // Takes `magic` if the bytes go on with it.
  bool accept(std::string_view magic);

  std::uint8_t byte();
  // Empty on failure.
  ByteView bytes(std::uint64_t count);
  // At most five and ten bytes. Padding is allowed, and bits beyond the type are dropped.
  std::uint32_t varint32() { return static_cast<std::uint32_t>(varint(5)); }
  std::uint64_t varint64() { return varint(10); }

  template <std::unsigned_integral Unsigned>
  Unsigned le() {
    Unsigned value = 0;
    int shift = 0;
    for (const Unsigned part : bytes(sizeof(Unsigned))) {
      value |= static_cast<Unsigned>(part << shift);
      shift += 8;
    }
    return value;
  }
  float f32() { return std::bit_cast<float>(le<std::uint32_t>()); }
  double f64() { return std::bit_cast<double>(le<std::uint64_t>()); }

 private:
  std::uint64_t varint(int most_bytes);

  ByteView bytes_;
  ByteMessages messages_;
  std::size_t position_ = 0;
};

}  // namespace optext
