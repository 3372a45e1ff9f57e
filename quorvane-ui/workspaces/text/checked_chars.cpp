#include "workspaces/text/checked_chars.h"

#include <utility>

namespace quorvane {

std::u32string checked_chars() {
  // Letters and digits, the rest of ASCII, then Latin-1 without its no-break space and soft hyphen.
  constexpr std::pair<char32_t, char32_t> ranges[] = {{U'A', U'Z'}, {U'a', U'z'}, {U'0', U'9'},
                                                      {U' ', U'/'}, {U':', U'@'}, {U'[', U'`'},
                                                      {U'{', U'~'}, {0xA1, 0xAC}, {0xAE, 0xFF}};
  std::u32string characters;
  for (const auto& [first, last] : ranges) {
    for (char32_t c = first; c <= last; ++c) characters += c;
  }
  return characters;
}

std::u32string missing_chars(const std::optional<txops::Font>& font) {
  std::u32string characters = checked_chars();
  if (font) std::erase_if(characters, [&](char32_t c) { return font->drawn(c) != nullptr; });
  return characters;
}

}  // namespace quorvane
