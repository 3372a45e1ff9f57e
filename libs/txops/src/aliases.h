// Following many aliases of one font.
#pragma once

#include <txops/font.h>

#include <map>
#include <optional>

namespace txops {

// Gives the answers of `Font::resolve`, but remembers them, so that a long chain is walked once
// however many characters lead into it.
class AliasResolver {
 public:
  explicit AliasResolver(const Font& font) : font_(font) {}

  std::optional<char32_t> resolve(char32_t character);

  // Null when the character does not resolve.
  const DrawnGlyph* drawn(char32_t character);

 private:
  const Font& font_;
  std::map<char32_t, std::optional<char32_t>> ends_;
};

}  // namespace txops
