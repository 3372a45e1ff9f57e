// Reading the values that the ops of a .mxob are made of, each checked as it is read.
#pragma once

#include <mxops/op.h>
#include <optext/bytes.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "binary/decimal.h"

namespace mxops::binary {

// A message gives the position just past the value at fault.
class ValueReader : public optext::ByteReader {
 public:
  using ByteReader::ByteReader;

  float number() { return read_decimal(*this); }
  Float2 two_numbers() { return {number(), number()}; }
  Float3 three_numbers() { return {number(), number(), number()}; }
  Colour colour();

  // Fails above `most`; a value below `least` reads as that.
  std::uint32_t count(std::uint32_t least = 0, std::uint32_t most = max_count);

  // A byte from 0 to `last`.
  template <class Value>
  Value choice(std::string_view what, Value last) {
    const std::uint8_t value = byte();
    if (value > static_cast<std::uint8_t>(last)) unknown(what, value);
    return failed() ? Value{} : static_cast<Value>(value);
  }
  Axis axis() { return choice("axis", Axis::z); }
  void unknown(std::string_view what, std::uint8_t value);

  std::string string();
  // `what` is how a message calls it: "name", "region name".
  std::string name(std::string_view what);
  // A count of at most `most`, then as many names, which are added to `names`.
  void name_list(std::vector<std::string>& names, std::uint32_t most, std::string_view what);
};

}  // namespace mxops::binary
