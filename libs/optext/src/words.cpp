/*
 * Trims and splits text at Unicode white space, and tests names. The results are views into the
 * caller's text, so they are valid only as long as it is. Both ends are trimmed by measuring one
 * white space character in bytes, forwards from the start or by trying short suffixes at the end.
 */
#include <optext/utf8.h>
#include <optext/words.h>

#include <algorithm>
#include <cstdint>

namespace optext {
namespace {

constexpr std::size_t longest_white_space = 3;  // In bytes.

// The size of the white space character that `text` begins with, or 0.
std::size_t white_space_size(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<std::uint8_t>(text.front());
  if (lead < 0x80) return is_white_space(lead) ? 1 : 0;
  const Utf8Character character = first_character(text);
  return is_white_space(character.value) ? character.size : 0;
}

std::size_t final_white_space_size(std::string_view text) {
  for (std::size_t size = 1; size <= std::min(longest_white_space, text.size()); ++size) {
    // The character must fill the whole suffix. "à" is C3 A0: A0 alone is malformed and both bytes
    // together are a letter, so nothing is cut off.
    if (white_space_size(text.substr(text.size() - size)) == size) return size;
  }
  return 0;
}

}  // namespace

bool is_white_space(char32_t c) {
  if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view trim_start(std::string_view text) {
  while (const std::size_t size = white_space_size(text)) text.remove_prefix(size);
  return text;
}

std::string_view trim_end(std::string_view text) {
  while (const std::size_t size = final_white_space_size(text)) text.remove_suffix(size);
  return text;
}

std::string_view trim(std::string_view text) { return trim_end(trim_start(text)); }

std::vector<std::string_view> split_words(std::string_view text) {
  constexpr std::size_t usual_count = 8;
  std::vector<std::string_view> words;
  words.reserve(usual_count);
  for (text = trim_start(text); !text.empty(); text = trim_start(text)) {
    // The text was just trimmed, so its first byte belongs to a word. Stepping by bytes cannot
    // split a character, because a continuation byte decodes as malformed and so never counts as
    // white space.
    std::size_t size = 1;
    while (size < text.size() && white_space_size(text.substr(size)) == 0) ++size;
    words.push_back(text.substr(0, size));
    text.remove_prefix(size);
  }
  return words;
}

bool is_name(std::string_view text) {
  const auto starts_name = [](char c) { return is_ascii_letter(c) || c == '_'; };
  const auto continues_name = [&](char c) {
    return starts_name(c) || is_ascii_digit(c) || c == '-';
  };
  // The first character has the stricter test: "a-b" is a name, "-a" is not.
  return !text.empty() && starts_name(text.front()) && std::ranges::all_of(text, continues_name);
}

}  // namespace optext
