/*
 * Reads and writes decimal numbers with `from_chars` and `to_chars`, which ignore the locale.
 * Reading takes the sign off, checks the grammar in `decimal_magnitude` and only then converts;
 * the magnitude also settles what an out-of-range number becomes. Writing goes through
 * `decimal_of`, which gives the shortest digits and a power of ten, and `real_text` then places
 * the point or the zeros. The templates are instantiated for float and double apart, so that
 * neither passes through the other.
 */
#include <optext/numbers.h>
#include <optext/words.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace optext {
namespace {

bool is_word(std::string_view text, std::string_view lower_case) {
  return std::ranges::equal(text, lower_case, [](char a, char b) { return (a | 0x20) == b; });
}

bool take(std::string_view& text, char c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

// Takes an optional sign. True for a minus.
bool take_sign(std::string_view& text) { return !take(text, '+') && take(text, '-'); }

std::string_view take_digits(std::string_view& text) {
  const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  text.remove_prefix(digits.size());
  return digits;
}

// Checks the grammar of an unsigned number, and tells roughly which power of ten it is near.
std::optional<std::int64_t> decimal_magnitude(std::string_view text) {
  const std::string_view whole = take_digits(text);
  const std::string_view fraction = take(text, '.') ? take_digits(text) : std::string_view{};
  if (whole.empty() && fraction.empty()) return std::nullopt;

  std::int64_t exponent = 0;
  if (take(text, 'e') || take(text, 'E')) {
    const bool negative = take_sign(text);
    const std::string_view digits = take_digits(text);
    if (digits.empty()) return std::nullopt;
    // An exponent too large for 32 bits is clamped, and the 64-bit sum below has room for it.
    exponent = parse_integer<std::int32_t>(digits).value_or(INT32_MAX);
    if (negative) exponent = -exponent;
  }
  if (!text.empty()) return std::nullopt;

  const auto leading_zeros = [](std::string_view digits) {
    return static_cast<std::int64_t>(std::min(digits.find_first_not_of('0'), digits.size()));
  };
  const std::int64_t whole_digits = std::ssize(whole) - leading_zeros(whole);
  // "1200" gives 4 and "0.05" gives -1: the value lies below ten to that power.
  return exponent + (whole_digits > 0 ? whole_digits : -leading_zeros(fraction));
}

template <class Float>
std::optional<Float> parse_real(std::string_view word) {
  using Limits = std::numeric_limits<Float>;
  const bool negative = take_sign(word);
  Float value = 0;
  if (const auto magnitude = decimal_magnitude(word)) {
    const auto error = std::from_chars(word.data(), word.data() + word.size(), value).ec;
    // `from_chars` reports too large and too small with the same error and leaves `value` alone:
    // "1e400" has magnitude 401 and becomes infinity, "1e-400" has -399 and becomes 0.
    if (error != std::errc{}) value = *magnitude > 0 ? Limits::infinity() : 0;
  } else if (is_word(word, "inf") || is_word(word, "infinity")) {
    value = Limits::infinity();
  } else if (is_word(word, "nan")) {
    value = Limits::quiet_NaN();
  } else {
    return std::nullopt;
  }
  // Negating last keeps the sign of a zero, so "-0" reads as negative zero.
  return negative ? -value : value;
}

template <class Float>
Decimal decimal_of(Float value) {
  std::array<char, 32> buffer{};
  const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                        std::fabs(value), std::chars_format::scientific)
                              .ptr;
  const std::string_view text(buffer.data(), end);
  const std::size_t mark = text.find('e');
  std::string digits(text.substr(0, mark));
  std::erase(digits, '.');
  const int first_place = parse_integer<int>(text.substr(mark + 1)).value_or(0);
  // 12.5 is written "1.25e+01": the digits are "125", the first place is 1 and the last is 1 + 1 -
  // 3 = -1.
  const int last_place = first_place + 1 - static_cast<int>(digits.size());
  return {std::signbit(value), std::move(digits), last_place};
}

template <class Float>
std::string real_text(Float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  auto [negative, text, exponent] = decimal_of(value);
  if (exponent >= 0) {
    text.append(static_cast<std::size_t>(exponent), '0');
  } else {
    const auto places = static_cast<std::size_t>(-exponent);
    // 0.05 comes as "5" and -2: two zeros make "005", and the point goes in before the last two
    // digits.
    if (text.size() <= places) text.insert(0, places + 1 - text.size(), '0');
    text.insert(text.size() - places, 1, '.');
  }
  return negative ? '-' + text : text;
}

}  // namespace

std::optional<float> parse_float(std::string_view word) { return parse_real<float>(word); }
std::optional<double> parse_double(std::string_view word) { return parse_real<double>(word); }

// Widened to double, 0.1f would print as 0.10000000149011612.
std::string number_text(float value) { return real_text(value); }
std::string number_text(double value) { return real_text(value); }

Decimal shortest_decimal(float value) { return decimal_of(value); }
Decimal shortest_decimal(double value) { return decimal_of(value); }

}  // namespace optext
