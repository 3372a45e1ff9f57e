/*
 * Turns a `#` word into four channels and back, with lower-case digits and the alpha written only
 * when it is below 255.
 */
#include <optext/colour.h>

#include <charconv>

namespace optext {

Result<Colour> parse_colour(std::string_view word) {
  const auto refusal = [word] {
    return fail("\"{}\" is not a colour: #RRGGBB or #RRGGBBAA", word);
  };
  if (!word.starts_with('#')) return refusal();
  const std::string_view digits = word.substr(1);
  const bool is_short = digits.size() == 3 || digits.size() == 4;
  if (!is_short && digits.size() != 6 && digits.size() != 8) return refusal();

  const std::size_t width = is_short ? 1 : 2;
  Colour colour{0, 0, 0, 255};
  for (std::size_t i = 0; i * width < digits.size(); ++i) {
    const char* const first = digits.data() + i * width;
    // `from_chars` stops at the first character that is not a hex digit, so "1g" ends one short
    // and is refused.
    if (std::from_chars(first, first + width, colour[i], 16).ptr != first + width) return refusal();
    // 0xF becomes 0xFF, as 15 * 17 is 255.
    if (is_short) colour[i] *= 17;
  }
  return colour;
}

std::string colour_text(Colour colour) {
  std::string text = optext::format("#{:02x}{:02x}{:02x}", colour[0], colour[1], colour[2]);
  if (colour[3] != 255) text += optext::format("{:02x}", colour[3]);
  return text;
}

}  // namespace optext
