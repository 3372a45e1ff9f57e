#include "aliases.h"

#include <vector>

namespace txops {

std::optional<char32_t> AliasResolver::resolve(char32_t character) {
  std::vector<std::optional<char32_t>*> chain;
  std::optional<char32_t> end;
  for (;;) {
    const auto glyph = font_.glyphs.find(character);
    if (glyph == font_.glyphs.end()) break;
    const auto* alias = std::get_if<Alias>(&glyph->second);
    if (!alias) {
      end = character;
      break;
    }
    // An alias met twice on this walk has no end yet, which is the right answer for a loop.
    const auto [known, is_new] = ends_.try_emplace(character);
    if (!is_new) {
      end = known->second;
      break;
    }
    chain.push_back(&known->second);
    character = alias->target;
  }
  for (std::optional<char32_t>* link : chain) *link = end;
  return end;
}

const DrawnGlyph* AliasResolver::drawn(char32_t character) {
  const std::optional<char32_t> end = resolve(character);
  return end ? &std::get<DrawnGlyph>(font_.glyphs.at(*end)) : nullptr;
}

}  // namespace txops
