// What the text workspace needs to know of Unicode.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// "U+00C9".
std::string code_point_text(char32_t character);

// The Unicode property Uppercase.
bool is_uppercase(char32_t character);

// In double quotes, with `"` and `\` escaped and whatever cannot be printed as \u{hex}.
std::string quoted_characters(std::u32string_view characters);

// The family of a TrueType export: the file's name, capitalised, without .txop or .txob.
std::string font_family_name(std::string_view path);

}  // namespace quorvane
