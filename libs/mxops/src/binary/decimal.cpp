#include "binary/decimal.h"

#include <optext/numbers.h>

#include <bit>
#include <cmath>
#include <limits>

#include "language/limits.h"

namespace mxops::binary {
namespace {

constexpr int exponent_bits = 4;
constexpr int exponent_bias = 8;
constexpr std::uint64_t exponent_mask = 15;
constexpr std::uint64_t escape = 15;

constexpr std::uint64_t power(std::uint64_t base, int exponent) {
  std::uint64_t result = 1;
  for (; exponent > 0; --exponent) result *= base;
  return result;
}

// mantissa / 10^places, as mantissa / 5^places / 2^places. Long division gives at least 53 bits,
// and the last is set if anything was left over, so narrowing to a float rounds once and correctly.
float nearest_quotient(std::uint64_t mantissa, int places) {
  constexpr int precision = std::numeric_limits<double>::digits;
  const std::uint64_t divisor = power(5, places);
  std::uint64_t quotient = mantissa / divisor;
  std::uint64_t remainder = mantissa % divisor;
  int exponent = -places;
  for (; std::bit_width(quotient) < precision; --exponent) {
    quotient = quotient * 2 + remainder * 2 / divisor;
    remainder = remainder * 2 % divisor;
  }
  return std::ldexp(static_cast<float>(quotient | (remainder != 0 ? 1 : 0)), exponent);
}

float decode(std::uint64_t code) {
  const int exponent = static_cast<int>(code & exponent_mask) - exponent_bias;
  const std::int64_t mantissa = optext::unzigzag(code >> exponent_bits);
  if (mantissa == 0) return 0.0f;

  const auto size = static_cast<std::uint64_t>(std::abs(mantissa));
  // A product that is not exact is far out of range, whichever way it rounds.
  const float value = exponent < 0
                          ? nearest_quotient(size, -exponent)
                          : static_cast<float>(size) * static_cast<float>(power(10, exponent));
  return mantissa < 0 ? -value : value;
}

}  // namespace

void push_decimal(optext::Bytes& out, float value) {
  value += 0.0f;
  if (within_limits(value)) {
    const auto [negative, digits, exponent] = optext::shortest_decimal(value);
    if (exponent >= -exponent_bias) {
      const std::int64_t size = *optext::parse_integer<std::int64_t>(digits);
      return optext::push_varint(out, optext::zigzag(negative ? -size : size) << exponent_bits |
                                          static_cast<std::uint64_t>(exponent + exponent_bias));
    }
  }
  optext::push_varint(out, escape);
  optext::push_f32(out, value);
}

float read_decimal(optext::ByteReader& in) {
  const std::uint64_t code = in.varint64();
  const float value = code == escape ? in.f32() : decode(code);
  in.require(within_limits(value), "a number at byte {} is out of range", in.position());
  return in.failed() ? 0.0f : value;
}

}  // namespace mxops::binary
