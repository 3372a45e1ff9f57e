#include "glyph_set.h"

#include <txops/limits.h>
#include <txops/op.h>

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <utility>

#include "aliases.h"

namespace txops::ttf {
namespace {

using optext::Result;
using outline::Outline;
using outline::OutlinePoint;

constexpr std::size_t max_glyphs = 65535;

optext::Failure too_large(std::optional<char32_t> character) {
  return optext::fail("glyph {} is too large for a TrueType font",
                      character ? char_text(*character) : ".notdef");
}

Bounds box_of(const Outline& contours, int32_t dx = 0, int32_t dy = 0) {
  Bounds box;
  for (const outline::Contour& contour : contours) {
    for (const OutlinePoint& point : contour) box.add(point.x + dx, point.y + dy);
  }
  return box;
}

// Whether any two come so near that they would be drawn over each other: nearer than two units
// along both axes. A sweep from left to right keeps the boxes that still reach it, which cannot
// reach each other, by their rows; so a glyph of many uses costs n log n, not n squared.
bool any_touch(std::vector<Bounds> boxes) {
  std::erase_if(boxes, [](const Bounds& box) { return box.empty(); });
  constexpr int64_t least_gap = 2;
  std::ranges::sort(boxes, {}, &Bounds::min_x);
  std::map<int64_t, int64_t> rows;  // The rows that each box reaches, [first, end), by first.
  std::priority_queue<std::pair<int64_t, int64_t>, std::vector<std::pair<int64_t, int64_t>>,
                      std::greater<>>
      leaving;  // Where each box stops reaching, and its first row.
  for (const Bounds& box : boxes) {
    while (!leaving.empty() && leaving.top().first <= box.min_x) {
      rows.erase(leaving.top().second);
      leaving.pop();
    }
    const int64_t first = box.min_y, end = int64_t{box.max_y} + least_gap;
    if (auto below = rows.lower_bound(end); below != rows.begin() && (--below)->second > first) {
      return true;
    }
    rows.emplace(first, end);
    leaving.emplace(int64_t{box.max_x} + least_gap, first);
  }
  return false;
}

// Each point is stored as a step from the one before, all through the glyph.
bool steps_fit(const Outline& contours) {
  OutlinePoint last;
  for (const outline::Contour& contour : contours) {
    for (const OutlinePoint& point : contour) {
      if (!std::in_range<int16_t>(point.x - last.x) || !std::in_range<int16_t>(point.y - last.y)) {
        return false;
      }
      last = point;
    }
  }
  return true;
}

bool fits_its_fields(const TtfGlyph& glyph) {
  const auto fit = [](auto... values) { return (std::in_range<int16_t>(values) && ...); };
  const Bounds box = glyph.box();
  return fit(box.min_x, box.min_y, box.max_x, box.max_y, glyph.contours.size()) &&
         std::in_range<uint16_t>(glyph.totals.points) && steps_fit(glyph.contours) &&
         std::ranges::all_of(glyph.components, [&](const auto& c) { return fit(c.x, c.y); });
}

// Fills in a glyph's box and totals, its components' first. They nest no deeper than uses do.
void measure(std::vector<TtfGlyph>& glyphs, uint32_t id, std::vector<bool>& measured) {
  if (measured[id]) return;
  measured[id] = true;
  TtfGlyph& glyph = glyphs[id];
  glyph.bbox = box_of(glyph.contours);
  glyph.totals.contours = std::ssize(glyph.contours);
  for (const outline::Contour& contour : glyph.contours) glyph.totals.points += std::ssize(contour);
  for (const TtfComponent& component : glyph.components) {
    measure(glyphs, component.glyph, measured);
    const TtfGlyph& piece = glyphs[component.glyph];
    glyph.bbox.add(piece.bbox, component.x, component.y);
    glyph.totals.points += piece.totals.points;
    glyph.totals.contours += piece.totals.contours;
    glyph.totals.depth = std::max(glyph.totals.depth, piece.totals.depth + 1);
  }
}

class Builder {
 public:
  Builder(const Font& font, const Face& face) : font_(font), face_(face) {
    AliasResolver aliases(font);
    for (const auto& [character, glyph] : font.glyphs) {
      if (const auto drawn = aliases.resolve(character)) resolved_.emplace(character, *drawn);
    }
  }

  Result<GlyphSet> build(const std::optional<std::set<char32_t>>& chars) {
    const auto exported = [&](char32_t c) { return !chars || chars->contains(c); };
    OPTEXT_CHECK(add_notdef());
    const std::set<char32_t> drawn = drawn_characters(exported);
    for (const char32_t character : drawn) {
      set_.glyph_ids[character] =
          add({.advance = face_.units(font_.drawn(character)->advance), .character = character});
    }
    for (const auto& [character, target] : resolved_) {
      if (!drawn.contains(target)) continue;
      set_.glyph_ids[character] = set_.glyph_ids.at(target);
      if (exported(character)) set_.char_glyphs[character] = set_.glyph_ids.at(target);
    }
    for (const char32_t character : drawn) OPTEXT_CHECK(shape(character));
    OPTEXT_CHECK(measure_and_check());
    return std::move(set_);
  }

 private:
  uint32_t add(TtfGlyph glyph) {
    set_.glyphs.push_back(std::move(glyph));
    return static_cast<uint32_t>(set_.glyphs.size() - 1);
  }

  const char32_t* resolve(char32_t character) const {
    const auto found = resolved_.find(character);
    return found == resolved_.end() ? nullptr : &found->second;
  }

  Result<Outline> draw(const std::vector<Stroke>& strokes, std::optional<char32_t> owner) const {
    auto contours =
        outline::outline_strokes(strokes, face_.pen, face_.units_per_cell, face_.square_pen);
    if (!contours) return too_large(owner);
    return std::move(*contours);
  }

  // An empty box as tall as a capital.
  Result<void> add_notdef() {
    const int32_t height = std::max(face_.metrics.cap, 2);
    const int32_t width = std::max(height * 3 / 5, 2);
    const int32_t right = width - 1, top = height - 1;
    OPTEXT_TRY(Outline contours, draw({Line{0, 0, right, 0}, Line{right, 0, right, top},
                                       Line{right, top, 0, top}, Line{0, top, 0, 0}},
                                      std::nullopt));
    add({.contours = std::move(contours), .advance = face_.units(width + 1)});
    return {};
  }

  // Those that draw the exported characters, and those that they use in turn.
  std::set<char32_t> drawn_characters(const auto& exported) const {
    std::set<char32_t> drawn;
    std::vector<char32_t> waiting;
    for (const auto& [character, target] : resolved_) {
      if (exported(character)) waiting.push_back(character);
    }
    while (!waiting.empty()) {
      const char32_t* target = resolve(waiting.back());
      waiting.pop_back();
      if (!target || !drawn.insert(*target).second) continue;
      for (const GlyphItem& item : font_.drawn(*target)->items) {
        if (const Use* use = std::get_if<Use>(&item)) waiting.push_back(use->character);
      }
    }
    return drawn;
  }

  // Appends a glyph's strokes with its uses drawn in. False when a use leads nowhere or in a loop,
  // which it cannot in a compiled font.
  bool glyph_strokes(const Use& glyph, std::vector<Stroke>& out, uint32_t depth) const {
    const char32_t* target = resolve(glyph.character);
    if (!target || depth > max_use_depth) return false;
    for (const GlyphItem& item : font_.drawn(*target)->items) {
      if (const Use* use = std::get_if<Use>(&item)) {
        const Use placed{use->character, glyph.dx + use->dx, glyph.dy + use->dy};
        if (!glyph_strokes(placed, out, depth + 1)) return false;
      } else {
        out.push_back(moved(std::get<Stroke>(item), glyph.dx, glyph.dy));
      }
    }
    return true;
  }

  // A drawn character outlined whole, once an export; null when its strokes cannot be gathered.
  Result<const Outline*> glyph_outline(char32_t character) {
    auto known = outlines_.find(character);
    if (known == outlines_.end()) {
      std::vector<Stroke> strokes;
      if (!glyph_strokes({character}, strokes, 0)) return nullptr;
      OPTEXT_TRY(Outline contours, draw(strokes, character));
      known = outlines_.emplace(character, std::move(contours)).first;
    }
    return &known->second;
  }

  // Strokes as a component. Glyphs with the same strokes, wherever they stand, share one part.
  Result<TtfComponent> part_component(std::vector<Stroke> strokes, char32_t owner) {
    Bounds cells;
    for (const Stroke& stroke : strokes) cells.add(stroke);
    for (Stroke& stroke : strokes) stroke = moved(stroke, -cells.min_x, -cells.min_y);
    if (!parts_.contains(strokes)) {
      OPTEXT_TRY(Outline contours, draw(strokes, owner));
      parts_[strokes] = add({.contours = std::move(contours), .character = owner});
    }
    return component(parts_.at(strokes), cells.min_x, cells.min_y);
  }

  TtfComponent component(uint32_t id, int32_t dx, int32_t dy) const {
    return {dx * face_.units_per_cell, id, dy * face_.units_per_cell};
  }

  // None when the glyph has to be outlined whole: it uses no other, or its pieces touch.
  Result<std::vector<TtfComponent>> components_of(char32_t character) {
    const std::vector<TtfComponent> none;
    std::vector<TtfComponent> components;
    std::vector<Stroke> own;
    std::vector<Bounds> boxes;
    for (const GlyphItem& item : font_.drawn(character)->items) {
      const Use* use = std::get_if<Use>(&item);
      if (!use) {
        own.push_back(std::get<Stroke>(item));
        continue;
      }
      const char32_t* target = resolve(use->character);
      if (!target) return none;
      OPTEXT_TRY(const Outline* used, glyph_outline(*target));
      if (!used) return none;
      const TtfComponent placed = component(set_.glyph_ids.at(*target), use->dx, use->dy);
      components.push_back(placed);
      boxes.push_back(box_of(*used, placed.x, placed.y));
    }
    if (components.empty()) return none;

    OPTEXT_TRY(const Outline own_contours, draw(own, character));
    boxes.push_back(box_of(own_contours));
    if (any_touch(std::move(boxes))) return none;
    if (!own.empty()) {
      OPTEXT_TRY(components.emplace_back(), part_component(std::move(own), character));
    }
    return components;
  }

  Result<void> shape(char32_t character) {
    OPTEXT_TRY(std::vector<TtfComponent> components, components_of(character));
    TtfGlyph& glyph = set_.glyphs[set_.glyph_ids.at(character)];
    glyph.components = std::move(components);
    if (glyph.components.empty()) {
      OPTEXT_TRY(const Outline* whole, glyph_outline(character));
      if (whole) glyph.contours = *whole;
    }
    return {};
  }

  Result<void> measure_and_check() {
    std::vector<TtfGlyph>& glyphs = set_.glyphs;
    if (glyphs.size() > max_glyphs) {
      return optext::fail("{} glyphs: a TrueType font holds at most {}", glyphs.size(), max_glyphs);
    }
    std::vector<bool> measured(glyphs.size());
    for (uint32_t id = 0; id < glyphs.size(); ++id) {
      measure(glyphs, id, measured);
      if (!fits_its_fields(glyphs[id])) return too_large(glyphs[id].character);
    }
    return {};
  }

  const Font& font_;
  const Face& face_;
  std::map<char32_t, char32_t> resolved_;
  std::map<char32_t, Outline> outlines_;
  std::map<std::vector<Stroke>, uint32_t> parts_;
  GlyphSet set_;
};

}  // namespace

Result<GlyphSet> build_glyph_set(const Font& font, const Face& face,
                                 const std::optional<std::set<char32_t>>& chars) {
  return Builder(font, face).build(chars);
}

}  // namespace txops::ttf
