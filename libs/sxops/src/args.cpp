/*
 * Turns the words of a line into checked values. Readers take a word, test it with `require`, and
 * return a plain fallback such as 0 if the test fails, so an op's parser can read on without a
 * check after each call. The narrower readers build on the wider ones: `seconds` and `positive` on
 * `number`, `count` on `whole`.
 */
#include "args.h"

#include <optext/numbers.h>
#include <sxops/parse.h>

namespace sxops {

std::string_view Args::word() {
  const auto text = next();
  require(text.has_value(), "{}: missing arguments (see the format reference)", keyword());
  return text.value_or("");
}

float Args::number() {
  const std::string_view text = word();
  const std::optional<float> value = optext::parse_float(text);
  require(value.has_value(), "{}: \"{}\" is not a number", keyword(), text);
  require(range::number.contains(value.value_or(0.0f)), "{}: {} is out of range", keyword(), text);
  // Testing for failure first keeps an empty optional from being dereferenced. It also turns a
  // number that was out of range into 0.
  return failed() ? 0.0f : *value;
}

float Args::seconds() {
  // The text is for the message and must be peeked at first, because `number` takes the word.
  const std::string_view text = peek().value_or("");
  const float value = number();
  require(range::seconds.contains(value), "{}: {} seconds is not 0 to {}", keyword(), text,
          max_seconds);
  return value;
}

// The result is above 0 only if nothing has failed: after a bad word it is 0.
float Args::positive() {
  const std::string_view text = peek().value_or("");
  const float value = number();
  require(value > 0.0f, "{}: {} must be above 0", keyword(), text);
  return value;
}

std::uint32_t Args::whole(std::uint32_t most) {
  const std::string_view text = word();
  const auto read = optext::parse_integer<std::uint32_t>(text);
  require(read.has_value(), "{}: \"{}\" is not a whole number", keyword(), text);
  const std::uint32_t value = read.value_or(0);
  require(value <= most, "{}: {} is more than {}", keyword(), value, most);
  return value;
}

std::uint32_t Args::count(std::uint32_t most, std::string_view if_zero) {
  const std::uint32_t value = whole(most);
  require(value > 0, "{}: {}", keyword(), if_zero);
  return value;
}

std::string Args::name() {
  const std::string_view text = word();
  require(optext::is_name(text),
          "{}: \"{}\" is not a name (a letter, then letters, digits, _ or -)", keyword(), text);
  return std::string(text);
}

Pitch Args::pitch() {
  const std::string_view text = word();
  const std::optional<Pitch> value = parse_pitch(text);
  require(value.has_value(), "{}: \"{}\" is not a pitch: hertz or a note (A4, C#3)", keyword(),
          text);
  return value.value_or(Pitch{});
}

// The word is only looked at, so a parser can test for an optional number and then read it with
// `number`.
bool Args::at_number() const { return optext::parse_float(peek().value_or("")).has_value(); }

}  // namespace sxops
