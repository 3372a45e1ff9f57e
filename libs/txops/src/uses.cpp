/*
 * Works out what each glyph takes in through its uses and aliases, and finds the glyphs that can't
 * be drawn because they lead into a loop. The constructor settles the glyphs depth first, a glyph
 * after those it uses, so `expand` reads only finished nodes. A node ends with either an expansion
 * or a step toward a loop, and the two queries read back one or the other.
 */
#include "uses.h"

#include <txops/limits.h>
#include <txops/op.h>

#include <algorithm>
#include <vector>

namespace txops {
namespace {

constexpr std::size_t longest_path_shown = 64;

std::vector<char32_t> used_characters(const Glyph& glyph) {
  if (const auto* alias = std::get_if<Alias>(&glyph)) return {alias->target};
  std::vector<char32_t> used;
  for (const GlyphItem& item : std::get<DrawnGlyph>(glyph).items) {
    if (const auto* use = std::get_if<Use>(&item)) used.push_back(use->character);
  }
  return used;
}

// The cells in which the pixels of an `at` block lie.
Bounds cells_of(const AtBlock& block, int32_t size) {
  Bounds pixels;
  for (const AtStroke& stroke : block.strokes) pixels.add(stroke.stroke);
  if (pixels.empty()) return pixels;
  // Rounds down and not toward zero: at size 2, pixel -1 lies in cell -1, and pixel 3 in cell 1.
  return {floor_div(pixels.min_x, size), floor_div(pixels.min_y, size),
          floor_div(pixels.max_x, size), floor_div(pixels.max_y, size)};
}

}  // namespace

UseGraph::UseGraph(const Font& font) {
  for (const auto& [character, glyph] : font.glyphs) {
    if (!nodes_.contains(character)) settle(font, character);
  }
}

void UseGraph::settle(const Font& font, char32_t start) {
  struct Visit {
    const Glyph* glyph;
    // Stays valid while `nodes_` grows, since a std::map doesn't move its elements.
    Node* node;
    std::vector<char32_t> uses;
    // Not advanced on entering a use, so the same use is looked up again once it has settled.
    std::size_t next = 0;
  };
  std::vector<Visit> path;
  const auto enter = [&](char32_t character) {
    const Glyph& glyph = font.glyphs.at(character);
    path.push_back({&glyph, &nodes_[character], used_characters(glyph)});
  };

  enter(start);
  while (!path.empty()) {
    Visit& visit = path.back();
    if (visit.next == visit.uses.size()) {
      visit.node->expansion = expand(*visit.glyph);
    } else if (const auto used = nodes_.find(visit.uses[visit.next]); used == nodes_.end()) {
      // This may reallocate `path` and leave `visit` dangling, so the loop starts over at once.
      enter(visit.uses[visit.next]);
      continue;
    } else if (used->second.settled && !used->second.toward_loop) {
      ++visit.next;
      continue;
    } else {
      // A node that is known but not settled is on the path: this use closes a loop.
      visit.node->toward_loop = used->first;
    }
    visit.node->settled = true;
    path.pop_back();
  }
}

Expansion UseGraph::expand(const Glyph& glyph) const {
  // An alias adds no depth of its own, so a chain of aliases isn't nesting.
  if (const auto* alias = std::get_if<Alias>(&glyph)) return nodes_.at(alias->target).expansion;

  const auto& drawn = std::get<DrawnGlyph>(glyph);
  Expansion total{.own_items = drawn.items.size()};
  for (const auto& [size, block] : drawn.at) {
    total.own_items += block.strokes.size();
    total.cells.add(cells_of(block, static_cast<int32_t>(size)), 0, 0);
  }
  for (const GlyphItem& item : drawn.items) {
    const auto* use = std::get_if<Use>(&item);
    if (!use) {
      total.cells.add(std::get<Stroke>(item));
      continue;
    }
    const Expansion& used = nodes_.at(use->character).expansion;
    // Stops one past the limit, which still shows that it was passed; a chain of doublings would
    // otherwise overflow the count.
    total.used_items =
        std::min(total.used_items + used.own_items + used.used_items, max_used_items + 1);
    total.depth = std::max(total.depth, used.depth + 1);
    total.cells.add(used.cells, use->dx, use->dy);
  }
  return total;
}

std::optional<std::string> UseGraph::draws_itself(char32_t character) const {
  if (!nodes_.at(character).toward_loop) return std::nullopt;
  std::u32string path;
  std::string text = char_text(character);
  // A node with `toward_loop` leads to another that has it, so the walk goes on until a character
  // repeats. That need not be the first one: C → A → B → A.
  while (path.find(character) == path.npos) {
    path.push_back(character);
    if (path.size() == longest_path_shown) return text + " → …";
    character = *nodes_.at(character).toward_loop;
    text += " → " + char_text(character);
  }
  return text;
}

const Expansion* UseGraph::expansion(char32_t character) const {
  const Node& node = nodes_.at(character);
  return node.toward_loop ? nullptr : &node.expansion;
}

}  // namespace txops
