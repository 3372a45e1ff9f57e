// White space, words and names, which mean the same in every language.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace optext {

// Words are slices of the text that they were split from.
using Words = std::span<const std::string_view>;

// The Unicode property White_Space.
bool is_white_space(char32_t c);

// Space, tab, line feed, form feed and carriage return, but not the vertical tab.
constexpr bool is_ascii_white_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}
constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// These work on Unicode white space.
std::string_view trim(std::string_view text);
std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);
std::vector<std::string_view> split_words(std::string_view text);

// The texts of a range, with `separator` between them.
template <class Texts>
std::string join(const Texts& texts, std::string_view separator) {
  std::string joined;
  std::string_view gap;
  for (const auto& text : texts) {
    joined.append(gap).append(text);
    gap = separator;
  }
  return joined;
}

// An ASCII letter or `_`, then letters, digits, `_` or `-`.
bool is_name(std::string_view text);

}  // namespace optext
