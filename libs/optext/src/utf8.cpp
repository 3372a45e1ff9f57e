/*
 * Converts between UTF-8 bytes and code points, and finds where bytes are malformed. Everything
 * that reads bytes rests on `first_character`, which returns a value, the number of bytes it took
 * and whether they were valid. That size is at least 1, so the loops that advance by it come to an
 * end.
 */
#include <optext/utf8.h>

#include <cstdint>

namespace optext {
namespace {

void append_character(std::string& out, char32_t c) {
  if (!is_scalar_value(c)) c = replacement_character;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
    return;
  }
  const int following = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  // The shifted mask supplies the length bits and the cast drops what lies above them: its low
  // byte is C0, E0 or F0 for one, two or three following bytes. U+20AC becomes E2 82 AC.
  out.push_back(static_cast<char>((0xFF80u >> following) | (c >> (6 * following))));
  for (int i = following - 1; i >= 0; --i) {
    out.push_back(static_cast<char>(0x80u | ((c >> (6 * i)) & 0x3Fu)));
  }
}

}  // namespace

Utf8Character first_character(std::string_view text) {
  const auto byte = [text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  // This byte is read without a check, so `text` must not be empty.
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};
  // 80 to BF can only continue a character, C0 and C1 could only begin overlong forms, and F5
  // upwards would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return {replacement_character, 1, false};

  // A narrower second byte rules out overlong forms, surrogates and values past U+10FFFF.
  std::uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  std::uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  const std::size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t value = lead & (0x7Fu >> size);
  for (std::size_t i = 1; i < size; ++i) {
    // The offending byte is left for the next call: E2 82 7A gives one replacement of size 2, then
    // "z".
    if (i == text.size() || byte(i) < low || byte(i) > high) {
      return {replacement_character, i, false};
    }
    value = (value << 6) | (byte(i) & 0x3Fu);
    low = 0x80;
    high = 0xBF;
  }
  return {value, size, true};
}

std::optional<std::size_t> find_invalid_utf8(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    const Utf8Character character = first_character(text.substr(offset));
    if (!character.valid) return offset;
    offset += character.size;
  }
  return std::nullopt;
}

std::u32string decode_utf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const Utf8Character character = first_character(text);
    characters.push_back(character.value);
    text.remove_prefix(character.size);
  }
  return characters;
}

std::string encode_utf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t character : text) append_character(encoded, character);
  return encoded;
}

std::string encode_utf8(char32_t character) { return encode_utf8({&character, 1}); }

std::string lossy_utf8(std::string_view text) {
  return is_utf8(text) ? std::string(text) : encode_utf8(decode_utf8(text));
}

}  // namespace optext
