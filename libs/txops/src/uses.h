// What each glyph takes in through `use` and aliases, worked out without drawing anything.
#pragma once

#include <txops/font.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "bounds.h"

namespace txops {

// A glyph with all its uses expanded. `used_items` stops growing once it is past its limit.
struct Expansion {
  uint64_t own_items = 0;   // Its strokes, `at` strokes and uses; of an alias, its target's.
  uint64_t used_items = 0;  // The items of every glyph that it takes in.
  uint32_t depth = 0;
  Bounds cells;
};

// Settles every glyph of a font once, with an explicit stack: a chain may be as long as the font.
class UseGraph {
 public:
  // Every alias and use of `font` names one of its glyphs.
  explicit UseGraph(const Font& font);

  // The way from a character into a loop, as "A → B → A"; nothing when it meets no loop.
  std::optional<std::string> draws_itself(char32_t character) const;

  // Null for a character that meets a loop.
  const Expansion* expansion(char32_t character) const;

 private:
  struct Node {
    bool settled = false;
    std::optional<char32_t> toward_loop;  // The first of its uses that meets a loop.
    Expansion expansion;
  };

  void settle(const Font& font, char32_t start);
  Expansion expand(const Glyph& glyph) const;

  std::map<char32_t, Node> nodes_;
};

}  // namespace txops
