/*
 * Scales a font's metrics and kerning to the pixels of one size by plain multiplication.
 * sized_kerning walks the pairs twice with each_kerned_pair: the first pass only counts and can
 * fail, the second fills the table, so a table over the limit is never built. The choice of pairs
 * has to agree with Font::kern, own entries before those reached through aliases.
 */
#include "sized.h"

#include <txops/limits.h>

#include <map>
#include <string>

#include "aliases.h"

namespace txops {
namespace {

// Calls visit(left, right, amount) once for each pair that kerns, until it returns false. The work
// follows the entries of the kerning table, not the square of the number of characters.
template <class Visit>
bool each_kerned_pair(const Font& font, const std::set<char32_t>& characters, const Visit& visit) {
  AliasResolver aliases(font);
  // For each drawn glyph, the listed characters that resolve to it.
  std::map<char32_t, std::u32string> drawn_by;
  for (const char32_t character : characters) {
    if (const auto target = aliases.resolve(character)) drawn_by[*target].push_back(character);
  }

  for (const auto& [pair, amount] : font.kerning) {
    if (amount == 0) continue;
    const auto [left, right] = pair;
    if (characters.contains(left) && characters.contains(right) && !visit(left, right, amount)) {
      return false;
    }
    if (!drawn_by.contains(left) || !drawn_by.contains(right)) continue;
    for (const char32_t a : drawn_by[left]) {
      for (const char32_t b : drawn_by[right]) {
        // A pair with its own entry is left to that entry's turn, and one whose own amount is 0 is
        // thereby never visited. With A V at -2 and Á an alias of A, A V is visited above and Á V
        // here.
        if (!font.kerning.contains({a, b}) && !visit(a, b, amount)) return false;
      }
    }
  }
  return true;
}

}  // namespace

Metrics sized_metrics(const Font& font, uint32_t size) {
  Metrics metrics = font.metrics;
  for (const MetricField& field : metric_fields) metrics.*field.value *= static_cast<int32_t>(size);
  return metrics;
}

optext::Result<Kerning> sized_kerning(const Font& font, const std::set<char32_t>& characters,
                                      uint32_t size) {
  uint64_t pairs = 0;
  // Exactly max_kerning_pairs passes; one pair more returns false and ends the walk.
  if (!each_kerned_pair(font, characters, [&](auto...) { return ++pairs <= max_kerning_pairs; })) {
    return optext::fail("the font has more than {} kerning pairs", max_kerning_pairs);
  }
  Kerning kerning;
  each_kerned_pair(font, characters, [&](char32_t left, char32_t right, int32_t amount) {
    kerning[{left, right}] = amount * static_cast<int32_t>(size);
    return true;
  });
  return kerning;
}

}  // namespace txops
