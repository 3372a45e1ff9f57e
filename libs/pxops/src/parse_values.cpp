// The words that several ops share: colours, masks, ramps and transforms.
#include <optext/arguments.h>
#include <optext/colour.h>
#include <optext/numbers.h>
#include <pxops/parse.h>

#include <algorithm>
#include <charconv>

#include "words.h"

namespace pxops {
namespace {

using optext::fail;

// Reads the digits after 0x. One leading plus is dropped here since from_chars does not take it; a
// minus, no digits, trailing characters or a value above FFFF give nullopt.
std::optional<uint16_t> parse_hex16(std::string_view digits) {
  if (digits.starts_with('+')) digits.remove_prefix(1);
  uint16_t value = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

Result<ColourRef> parse_colour_ref(std::string_view word) {
  // all_of holds for an empty word, hence the first test. Names start with a letter, so digits
  // alone can only mean an index; 255 fits and 256 fails.
  if (!word.empty() && std::ranges::all_of(word, optext::is_ascii_digit)) {
    const auto index = optext::parse_integer<uint8_t>(word);
    if (!index) return fail("palette index {} is past 255", word);
    return ColourRef::indexed(*index);
  }
  if (!optext::is_name(word)) return fail("\"{}\" is not a colour (a palette name or index)", word);
  return ColourRef::named(std::string(word));
}

Result<uint32_t> parse_hex_colour(std::string_view word) {
  const auto bytes = optext::parse_colour(word);
  if (!bytes) return fail("\"{}\" is not a colour: #RRGGBB or #RRGGBBAA", word);
  return packed_colour(*bytes);
}

Result<Mask> parse_mask(std::string_view word) {
  if (const auto kind = optext::find_choice<MaskKind>(plain_mask_words, word)) return Mask{*kind};
  // A bare "bayer" also enters this branch and fails on its missing number.
  if (constexpr std::string_view prefix = "bayer"; word.starts_with(prefix)) {
    const auto count = optext::parse_integer<uint16_t>(word.substr(prefix.size()));
    if (!count || *count > max_bayer) {
      return fail("\"{}\": bayer takes 0 to 16 (bayer8 is a checker)", word);
    }
    return Mask{MaskKind::bayer, *count};
  }
  if (word.starts_with("0x") || word.starts_with("0X")) {
    const auto bits = parse_hex16(word.substr(2));
    if (!bits) return fail("\"{}\" is not a 16-bit mask", word);
    return Mask{MaskKind::bits, *bits};
  }
  return fail("\"{}\" is not a mask: checker, rows, cols, bayer0..bayer16 or 0xHHHH", word);
}

Result<Ramp> parse_ramp(std::string_view keyword, optext::Words words) {
  Ramp ramp;
  // Just the last word can be a flag, so a colour named stepped works in any earlier place.
  // "smooth" is removed too but leaves stepped false.
  if (!words.empty() && is_ramp_flag(words.back())) {
    ramp.stepped = words.back() == "stepped";
    words = words.first(words.size() - 1);
  }
  for (const std::string_view word : words) {
    OPTEXT_TRY(ramp.colours.emplace_back(), parse_colour_ref(word));
  }
  // Counted without the flag, so "red stepped" is one colour and fails. A word that is no colour
  // is reported before a wrong count.
  if (words.size() < 2) return fail("{}: a ramp needs at least two colours", keyword);
  if (words.size() > max_colours) {
    return fail("{}: a ramp holds at most {} colours", keyword, max_colours);
  }
  return ramp;
}

bool parse_transform_word(std::string_view word, Transform& transform) {
  if (word == "flipx") {
    transform.flipx = true;
  } else if (word == "flipy") {
    transform.flipy = true;
  } else if (const auto turn = optext::find_choice<uint8_t>(turn_words, word)) {
    // Zero means no turn, so the first word of the list stands for 1. An earlier turn is replaced,
    // not added to.
    transform.turns = static_cast<uint8_t>(*turn + 1);
  } else {
    // The transform is left as it was, so a caller can try other meanings.
    return false;
  }
  return true;
}

}  // namespace pxops
