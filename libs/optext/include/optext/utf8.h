// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF. Safe on any bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace optext {

inline constexpr char32_t replacement_character = U'\uFFFD';

constexpr bool is_scalar_value(char32_t c) { return c < 0xD800 || (c >= 0xE000 && c <= 0x10FFFF); }

struct Utf8Character {
  char32_t value;    // U+FFFD when not valid.
  std::size_t size;  // In bytes. When not valid: the longest start of a character, at least 1.
  bool valid;
};

// The character that `text` begins with. `text` is not empty.
Utf8Character first_character(std::string_view text);

// The offset of the first byte that is not part of a character.
std::optional<std::size_t> find_invalid_utf8(std::string_view text);
inline bool is_utf8(std::string_view text) { return !find_invalid_utf8(text); }

// These put U+FFFD in place of whatever is not a character.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);
std::string encode_utf8(char32_t character);
std::string lossy_utf8(std::string_view text);

}  // namespace optext
