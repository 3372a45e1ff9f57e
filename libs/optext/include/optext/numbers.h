// Numbers as text, read and written alike on every platform and in every locale.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace optext {

// An optional `+` (or `-`, for a signed type) and decimal digits. None when it does not fit.
template <std::integral Int>
std::optional<Int> parse_integer(std::string_view word) {
  if (word.starts_with('+') && !word.starts_with("+-")) word.remove_prefix(1);
  Int value{};
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// An optional sign, then digits with an optional point ("1.", ".5") and exponent, or one of "inf",
// "infinity" and "nan" in any case. Rounds once, to the nearest value of the type: a number too
// large gives an infinity and one too small a zero. Callers test the result with std::isfinite.
std::optional<float> parse_float(std::string_view word);
std::optional<double> parse_double(std::string_view word);

// The fewest digits that read back as the same value, never with an exponent: "1", "0.05", "-0",
// "1000000000000"; and "inf", "-inf" or "NaN".
std::string number_text(float value);
std::string number_text(double value);

// Those digits as a whole number and a power of ten: 0.05 is 5 and -2, 1200 is 12 and 2.
struct Decimal {
  bool negative;
  std::string digits;
  int exponent;
};
// `value` is finite.
Decimal shortest_decimal(float value);
Decimal shortest_decimal(double value);

}  // namespace optext
