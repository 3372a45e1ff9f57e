// Small fonts written as text, and glyphs shown as text.
#pragma once

#include <gtest/gtest.h>
#include <optext/utf8.h>
#include <txops/compile.h>

#include <string>
#include <string_view>
#include <vector>

namespace txops::testing {

inline const std::string metrics_line =
    "metrics line 10 baseline 8 cap 5 x 4 ascender 6 descender 2\n";

inline std::vector<std::string> errors_of(const Compiled& compiled) {
  std::vector<std::string> texts;
  if (compiled) return texts;
  for (const Error& error : compiled.error()) texts.push_back(error.text());
  return texts;
}

// `body` follows a metrics line, so its first line is line 2.
inline Compiled compile_body(const std::string& body) {
  return compile(Document::parse(metrics_line + body));
}

inline Font font_of(const std::string& body) {
  Compiled compiled = compile_body(body);
  EXPECT_EQ(errors_of(compiled), std::vector<std::string>{});
  return compiled.value_or(Font{});
}

// As many different characters as a test needs, none of them special.
inline char32_t nth_character(int n) { return static_cast<char32_t>(0x4E00 + n); }
inline std::string nth(int n) { return optext::encode_utf8(nth_character(n)); }

inline std::string repeated(std::string_view text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

// "left,top+advance" and the rows, as in "0,2+3 #./.#".
inline std::string picture(const Font& font, char32_t character, uint32_t size) {
  const GlyphBitmap glyph = font.render_glyph(character, size).value().value();
  std::string text = optext::format("{},{}+{}", glyph.left, glyph.top, glyph.advance);
  for (std::size_t i = 0; i < glyph.bitmap.size(); ++i) {
    if (i % glyph.width == 0) text += i == 0 ? ' ' : '/';
    text += glyph.bitmap[i] == 1 ? '#' : '.';
  }
  return text;
}

}  // namespace txops::testing
