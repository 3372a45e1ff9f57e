/*
 * Reads the next word of a line as a name, colour or number. A bad word is recorded through
 * refuse, not thrown, and the reader still returns a value, so callers have to test for failure
 * before they use what they read.
 */
#include "language/arguments.h"

#include <optext/numbers.h>

#include "language/limits.h"

namespace mxops {

std::string_view Arguments::word() {
  const auto given = next();
  if (!given) refuse("missing arguments (see the format reference)");
  return given.value_or("");
}

std::string Arguments::name() {
  const std::string_view given = word();
  if (!optext::is_name(given)) {
    refuse("\"{}\" is not a name (a letter, then letters, digits, _ or -)", given);
  }
  return std::string(given);
}

Colour Arguments::colour() { return unwrap(optext::parse_colour(word())); }

// Only peeks, so the word is still there for number() to take.
bool Arguments::number_follows() const { return peek() && optext::parse_float(*peek()); }

float Arguments::number() {
  const std::string_view given = word();
  const auto value = optext::parse_float(given);
  if (!value) {
    refuse("\"{}\" is not a number", given);
  } else if (!within_limits(*value)) {
    refuse("{} is out of range", given);
  }
  return failed() ? 0.0f : *value;
}

std::uint32_t Arguments::whole_number() {
  const std::string_view given = word();
  const auto value = optext::parse_integer<std::uint32_t>(given);
  if (!value) refuse("\"{}\" is not a whole number", given);
  return value.value_or(0);
}

std::uint32_t Arguments::count(std::uint32_t least) {
  const std::uint32_t value = whole_number();
  if (value > max_count) refuse("{} is more than {}", value, max_count);
  // Raises small values without an error: with a least of 3, "1" reads as 3.
  return std::max(value, least);
}

}  // namespace mxops
