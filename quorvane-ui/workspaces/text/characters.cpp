/*
 * Answers questions about single characters with utf8proc's categories and case mappings, and
 * builds display text from the answers. font_family_name relies on full_uppercase, which in turn
 * asks is_uppercase first so that capitals pass through unchanged.
 */
#include "workspaces/text/characters.h"

#include <fmt/format.h>
#include <optext/utf8.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace quorvane {
namespace {

utf8proc_category_t category(char32_t character) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

bool is_printable(char32_t character) {
  constexpr std::array unprintable{UTF8PROC_CATEGORY_CC, UTF8PROC_CATEGORY_CF, UTF8PROC_CATEGORY_CN,
                                   UTF8PROC_CATEGORY_CO, UTF8PROC_CATEGORY_CS, UTF8PROC_CATEGORY_ZL,
                                   UTF8PROC_CATEGORY_ZP, UTF8PROC_CATEGORY_ZS};
  // The plain space is let through by name, because its category, ZS, is on the list for the sake
  // of the other spaces.
  return character == U' ' || std::ranges::count(unprintable, category(character)) == 0;
}

// The library maps case one character to one. Those whose capital is several characters, such as ß,
// are the ones that also fold to several.
std::u32string full_uppercase(char32_t character) {
  if (is_uppercase(character)) return {character};
  const auto code = static_cast<utf8proc_int32_t>(character);
  // Three places are enough, since no character folds to more than three.
  std::array<utf8proc_int32_t, 3> folded{};
  const utf8proc_ssize_t count =
      utf8proc_decompose_char(code, folded.data(), std::ssize(folded), UTF8PROC_CASEFOLD, nullptr);
  // Also taken when the library reports an error, which is a negative count.
  if (count < 2) return {static_cast<char32_t>(utf8proc_toupper(code))};
  std::u32string upper;
  // Unused places are still 0 and are skipped. ß folds to two s, and each is then raised, which
  // gives SS.
  for (const utf8proc_int32_t piece : folded) {
    if (piece != 0) upper += static_cast<char32_t>(utf8proc_toupper(piece));
  }
  return upper;
}

}  // namespace

std::string code_point_text(char32_t character) {
  return fmt::format("U+{:04X}", std::uint32_t{character});
}

bool is_uppercase(char32_t character) {
  // Roman numerals and enclosed capitals have the property without being letters.
  constexpr std::pair<char32_t, char32_t> other_uppercase[] = {{0x2160, 0x216F},
                                                               {0x24B6, 0x24CF},
                                                               {0x1F130, 0x1F149},
                                                               {0x1F150, 0x1F169},
                                                               {0x1F170, 0x1F189}};
  return category(character) == UTF8PROC_CATEGORY_LU ||
         std::ranges::any_of(other_uppercase, [&](const auto& range) {
           return character >= range.first && character <= range.second;
         });
}

std::string quoted_characters(std::u32string_view characters) {
  std::string quoted = "\"";
  for (const char32_t c : characters) {
    if (c == U'"' || c == U'\\') quoted += '\\';
    quoted +=
        is_printable(c) ? optext::encode_utf8(c) : fmt::format("\\u{{{:x}}}", std::uint32_t{c});
  }
  return quoted + '"';
}

std::string font_family_name(std::string_view path) {
  // Without a separator find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
  // path.
  std::string_view name = path.substr(path.find_last_of("/\\") + 1);
  // Only the last extension goes: "a.b.txop" becomes "a.b".
  if (name.ends_with(".txop") || name.ends_with(".txob")) name = name.substr(0, name.rfind('.'));
  // A file called just ".txop" has no name left.
  if (name.empty()) return "TXOP";
  const optext::Utf8Character first = optext::first_character(name);
  // Only the first character changes; the rest is copied byte for byte.
  return optext::encode_utf8(full_uppercase(first.value)).append(name.substr(first.size));
}

}  // namespace quorvane
