// For the tests that hold or compare outputs: a hash that takes a value at a time, so that neither
// padding nor the width of size_t counts, and floats by their bits.
#pragma once

#include <bit>
#include <cstdint>
#include <ranges>
#include <type_traits>

namespace optext::testing {

class OutputHash {
 public:
  template <class T>
  void add(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
      add(std::bit_cast<std::uint32_t>(value));
    } else if constexpr (std::is_same_v<T, char>) {
      add(static_cast<std::uint8_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
      state_ = std::rotl((state_ ^ static_cast<std::uint64_t>(value)) * 0x100000001b3u, 29);
    } else {
      add(std::ranges::size(value));
      for (const auto& item : value) add(item);
    }
  }

  std::uint64_t value() const { return state_; }

 private:
  std::uint64_t state_ = 0xcbf29ce484222325u;
};

}  // namespace optext::testing
