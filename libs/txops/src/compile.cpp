/*
 * Turns a document into a font, or into a list of errors in line order. The ops in effect are
 * applied one by one: font-wide ones write straight to the font, while parts, glyphs and at blocks
 * gather on a stack and are stored when their closing brace comes. What depends on the whole font,
 * such as missing characters, glyphs that draw themselves and the item limits, waits until the
 * pass is over. A base font is fetched through the resolver and compiled the same way, one level
 * deeper.
 */
#include <txops/compile.h>
#include <txops/limits.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "bounds.h"
#include "uses.h"

namespace txops {
namespace {

struct PartBlock {
  std::string name;
  Part part;
};

struct GlyphBlock {
  char32_t character;
  DrawnGlyph glyph;
};

struct SizeBlock {
  uint32_t size;
  AtBlock block;
  int32_t thickness = 1;
};

struct OpenBlock {
  std::size_t line;
  std::variant<PartBlock, GlyphBlock, SizeBlock> content;
};

// A character that must have a glyph by the end of the file.
struct Reference {
  std::size_t line;
  char32_t character;
};

// The flips mirror the stroke inside the part's own w by h box, so they come before the move;
// flipping afterwards would mirror the offset as well.
Stroke placed(Stroke stroke, const Part& part, const op::Place& place) {
  if (place.flipx) stroke = flipped_x(stroke, part.w);
  if (place.flipy) stroke = flipped_y(stroke, part.h);
  return moved(stroke, place.x, place.y);
}

Compiled load(optext::ByteView bytes, const Resolver& resolver, uint32_t depth) {
  const optext::Result<Document> document = Document::from_bytes(bytes);
  if (!document) return tl::make_unexpected(std::vector{Error{0, document.error()}});
  return compile(*document, resolver, depth);
}

// One pass over the ops in effect. A faulty op is reported and passed over, so that the errors of
// the whole file are found at once. Lines are counted from 1 throughout.
class Compiler {
 public:
  Compiler(const Resolver& resolver, uint32_t depth) : resolver_(resolver), depth_(depth) {}

  Compiled run(const Document& document) && {
    for (const auto& [index, line] : document.active_lines()) {
      line_ = index + 1;
      if (line.problem()) report("{}", *line.problem());
      if (!line.op()) continue;
      std::visit([this](const auto& op) { apply(op); }, *line.op());
      has_op_ = true;
    }
    check_complete();
    // Runs only on a font without errors so far, so every character that is used or aliased has a
    // glyph by then.
    if (errors_.empty()) check_uses();
    if (errors_.empty()) return std::move(font_);
    // The closing checks report on lines that the pass has long left behind, so the list is out of
    // order here. A stable sort keeps several errors on one line in the order they were found.
    std::ranges::stable_sort(errors_, {}, &Error::line);
    return tl::make_unexpected(std::move(errors_));
  }

 private:
  void apply(const op::Version&) {
    if (has_op_) report("txop VERSION comes first");
  }

  void apply(const op::Metrics& op) {
    if (!require_top_level()) return;
    if (op.baseline > op.line) {
      report("the baseline is inside the line: at most line");
    } else if (op.descender > op.line - op.baseline ||
               std::max({op.cap, op.x, op.ascender}) > op.baseline) {
      report(
          "cap, x and ascender fit above the baseline, and the descender below it, inside the "
          "line");
    }
    font_.metrics = op;
    has_metrics_ = true;
  }

  void apply(const op::Pen& op) {
    if (require_top_level()) font_.pen = op.widths;
  }

  void apply(const op::UseFont& op) {
    if (!blocks_.empty()) {
      return report("use FONT is only at the top level (use CHAR draws a glyph)");
    }
    // The base replaces the whole font, so parts, glyphs, kerning or metrics set earlier would be
    // lost. Both flags are set below, so a second use FONT is refused too.
    if (has_content_ || has_metrics_) {
      return report("use FONT comes before everything it builds on");
    }
    // Set even when the base fails, so that a missing metrics line does not hide the real fault.
    has_content_ = has_metrics_ = true;
    base_line_ = line_;
    // Each base is compiled one level deeper than the font that names it, so two fonts that name
    // each other stop here instead of recursing without end.
    if (depth_ >= max_base_depth) {
      return report("fonts build on each other more than {} deep (a loop?)", max_base_depth);
    }
    const std::optional<optext::Bytes> bytes = resolver_ ? resolver_(op.name) : std::nullopt;
    if (!bytes) return report("no font named \"{}\" to build on", op.name);
    Compiled base = load(*bytes, resolver_, depth_ + 1);
    if (!base) return report("in {}: {}", op.name, base.error().front().text());
    font_ = std::move(*base);
  }

  void apply(const op::UseGlyph& op) {
    auto* const open = innermost<GlyphBlock>();
    if (!open) return report("use CHAR goes inside a glyph (not a part or an at block)");
    open->glyph.items.emplace_back(Use{op.character, op.dx, op.dy});
    // Checked after the last line, so a glyph may use one that is defined further down.
    references_.push_back({line_, op.character});
  }

  void apply(const op::Part& op) {
    if (!require_top_level()) return;
    // Only names from this file count, so a part of the base can be redefined. A duplicate still
    // opens its block, so that the lines inside and the closing brace find it.
    if (!part_names_.insert(op.name).second) report("part {} is defined twice", op.name);
    blocks_.push_back({line_, PartBlock{op.name, {.w = op.w, .h = op.h}}});
    has_content_ = true;
  }

  void apply(const op::Glyph& op) {
    if (!define(op.character)) return;
    DrawnGlyph glyph{.advance = static_cast<uint32_t>(op.advance)};
    if (op.has_block) {
      blocks_.push_back({line_, GlyphBlock{op.character, std::move(glyph)}});
    } else {
      font_.glyphs[op.character] = std::move(glyph);
    }
  }

  void apply(const op::Alias& op) {
    if (!define(op.character)) return;
    font_.glyphs[op.character] = Alias{op.target};
    references_.push_back({line_, op.target});
  }

  void apply(const op::At& op) {
    const auto* const open = innermost<GlyphBlock>();
    if (!open) return report("at SIZE {{ … }} goes inside a glyph");
    const auto size = static_cast<uint32_t>(op.size);
    if (open->glyph.at.contains(size)) report("this glyph is already drawn at size {}", size);
    // `open` must not be used after this, since growing the stack can move the glyph block.
    blocks_.push_back({line_, SizeBlock{size, {.advance = op.advance}}});
  }

  void apply(const op::Thickness& op) {
    auto* const open = innermost<SizeBlock>();
    if (!open) return report("thickness is only for an at block (elsewhere the pen table sets it)");
    open->thickness = op.thickness;
  }

  void apply(const op::Line& op) { draw({op}); }
  void apply(const op::Arc& op) { draw({op}); }
  void apply(const op::Ellipse& op) { draw({Arc{quarter::all, op.box}}); }

  void apply(const op::Poly& op) {
    const std::size_t count = op.points.size();
    std::vector<Stroke> lines;
    // Three points give two lines when open (i = 1, 2). Closed, i goes on to 3, and 3 % 3 = 0
    // leads the last line back to the first point.
    for (std::size_t i = 1; i < count + (op.close ? 1 : 0); ++i) {
      const Point from = op.points[i - 1];
      const Point to = op.points[i % count];
      lines.emplace_back(Line{from.x, from.y, to.x, to.y});
    }
    draw(lines);
  }

  void apply(const op::Dots& op) {
    std::vector<Stroke> dots;
    for (const Point& point : op.points) dots.emplace_back(Dot{point.x, point.y});
    draw(dots);
  }

  void apply(const op::Place& op) {
    // A part enters the font only when its block closes, so it can't place itself: inside a
    // redefinition, the name still means the earlier part.
    const auto found = font_.parts.find(op.part);
    if (found == font_.parts.end()) return report("no part named \"{}\" above this line", op.part);
    if (blocks_.empty() || innermost<SizeBlock>()) {
      return report("place goes inside a glyph or a part (not an at block)");
    }
    const Part& part = found->second;
    // Strokes are copied, not shared, so parts that each place the one before twice double at
    // every level: ten levels make 1024 copies of one stroke. The total is checked before copying,
    // and a refused place adds nothing to it.
    if (placed_strokes_ + part.strokes.size() > max_placed_strokes) {
      return report("the font places more than {} strokes", max_placed_strokes);
    }
    if (!cells_when_placed(part, op).within(max_reach)) return report_out_of_reach();
    placed_strokes_ += part.strokes.size();
    for (const Stroke& stroke : part.strokes) append(placed(stroke, part, op));
  }

  void apply(const op::Kern& op) {
    if (!require_top_level()) return;
    has_content_ = true;
    const uint64_t pairs = uint64_t{op.left.size()} * op.right.size();
    // Every left and right combination counts, so 3 characters by 4 make 12 pairs even if some
    // repeat an earlier line. For a repeated pair the last amount wins.
    if (kerning_pairs_ + pairs > max_kerning_pairs) {
      return report("the font has more than {} kerning pairs", max_kerning_pairs);
    }
    kerning_pairs_ += pairs;
    for (const char32_t left : op.left) {
      for (const char32_t right : op.right) font_.kerning[{left, right}] = op.amount;
    }
    for (const char32_t character : op.left + op.right) references_.push_back({line_, character});
  }

  void apply(const op::End&) {
    if (blocks_.empty()) return report("}} with no block open");
    // Popped before storing, because a closed at block looks for its glyph as the innermost block.
    auto closed = std::move(blocks_.back().content);
    blocks_.pop_back();
    std::visit([this](auto& block) { store(std::move(block)); }, closed);
  }

  void store(PartBlock closed) {
    // The measured cells may belong to an earlier part of the same name, from the base, say; if
    // kept, they would let `place` check the new part with the wrong box.
    part_cells_.erase(closed.name);
    font_.parts[closed.name] = std::move(closed.part);
  }

  void store(GlyphBlock closed) { font_.glyphs[closed.character] = std::move(closed.glyph); }

  // An at block opens only directly inside a glyph, so the pointer is never null here.
  void store(SizeBlock closed) {
    innermost<GlyphBlock>()->glyph.at[closed.size] = std::move(closed.block);
  }

  template <class Block>
  Block* innermost() {
    return blocks_.empty() ? nullptr : std::get_if<Block>(&blocks_.back().content);
  }

  bool require_top_level() {
    if (!blocks_.empty()) report("this goes at the top level, not inside a block");
    return blocks_.empty();
  }

  // Notes that this line defines the character; false when no definition may stand here.
  bool define(char32_t character) {
    if (!require_top_level()) return false;
    if (const std::size_t earlier = std::exchange(definition_lines_[character], line_)) {
      report("glyph {} is defined twice (first on line {})", char_text(character), earlier);
    }
    has_content_ = true;
    return true;
  }

  void draw(const std::vector<Stroke>& strokes) {
    if (blocks_.empty()) return report("a stroke goes inside a glyph or a part");
    for (const Stroke& stroke : strokes) append(stroke);
  }

  void append(const Stroke& stroke) {
    if (auto* open = innermost<PartBlock>()) open->part.strokes.push_back(stroke);
    if (auto* open = innermost<GlyphBlock>()) open->glyph.items.emplace_back(stroke);
    if (auto* open = innermost<SizeBlock>()) {
      open->block.strokes.push_back({stroke, open->thickness});
    }
  }

  // A part is measured once, so that a `place` line that is refused costs next to nothing.
  Bounds cells_when_placed(const Part& part, const op::Place& place) {
    const auto [entry, is_new] = part_cells_.try_emplace(place.part);
    Bounds& own = entry->second;
    if (is_new) {
      for (const Stroke& stroke : part.strokes) own.add(stroke);
    }
    Bounds cells;
    if (!own.empty()) {
      // The box takes the same flips and move as the strokes, as a line between two corners; a
      // flip may swap its ends, which `add` allows. An empty box has no real corners to move, and
      // the empty cells returned for it pass the reach check.
      cells.add(placed(Line{own.min_x, own.min_y, own.max_x, own.max_y}, part, place));
    }
    return cells;
  }

  void check_complete() {
    for (const OpenBlock& block : blocks_) {
      line_ = block.line;
      report("this block is never closed with }}");
    }
    if (!has_metrics_) {
      line_ = 1;
      report("a font needs a metrics line (or a font to build on)");
    }
    for (const auto& [line, character] : references_) {
      line_ = line;
      if (!font_.glyphs.contains(character)) {
        report("the font has no glyph {}", char_text(character));
      }
    }
  }

  // The base's glyphs are checked too, since this file may have replaced what they use.
  void check_uses() {
    const UseGraph graph(font_);
    // The base passed this check itself, so a new loop has to run through a glyph defined here. If
    // the base's A uses B and this file makes B use A, B's line is reported.
    for (const auto& [character, line] : definition_lines_) {
      line_ = line;
      if (const auto path = graph.draws_itself(character)) {
        report("glyph {} draws itself ({})", char_text(character), *path);
      }
    }
    std::vector<std::pair<std::size_t, const Expansion*>> by_line;
    for (const auto& [character, glyph] : font_.glyphs) {
      const Expansion* const expansion = graph.expansion(character);
      if (!expansion || std::holds_alternative<Alias>(glyph)) continue;
      const auto definition = definition_lines_.find(character);
      // A glyph from the base has no line in this file, so its errors go to the use FONT line.
      line_ = definition == definition_lines_.end() ? base_line_ : definition->second;
      if (expansion->used_items > max_used_items) {
        report("glyph {} uses more than {} items", char_text(character), max_used_items);
      } else {
        by_line.emplace_back(line_, expansion);
      }
      if (expansion->depth > max_use_depth) {
        report("glyph {} nests uses more than {} deep", char_text(character), max_use_depth);
      }
      if (!expansion->cells.within(max_reach)) report_out_of_reach();
    }
    check_used_in_all(std::move(by_line));
  }

  // As with `place`, a glyph that would pass the total is refused and the next may still fit. An
  // alias is drawn as its glyph is, once, so only drawn glyphs count, and only those within the
  // limit of one glyph.
  void check_used_in_all(std::vector<std::pair<std::size_t, const Expansion*>> by_line) {
    std::ranges::stable_sort(by_line, {}, &std::pair<std::size_t, const Expansion*>::first);
    uint64_t used = 0;
    for (const auto& [line, expansion] : by_line) {
      // With a limit of 100 and glyphs of 60, 50 and 30 items, the second is refused at 110 and
      // the third still fits at 90.
      if (used + expansion->used_items > max_font_used_items) {
        line_ = line;
        report("the glyphs use more than {} items in all", max_font_used_items);
      } else {
        used += expansion->used_items;
      }
    }
  }

  template <class... Args>
  void report(fmt::format_string<Args...> format, Args&&... args) {
    errors_.push_back({line_, optext::format(format, std::forward<Args>(args)...)});
  }

  void report_out_of_reach() {
    report("a stroke reaches more than {} cells from the origin", max_reach);
  }

  const Resolver& resolver_;
  const uint32_t depth_;

  Font font_;
  std::vector<Error> errors_;
  std::size_t line_ = 0;  // Where `report` puts an error.
  std::vector<OpenBlock> blocks_;

  bool has_op_ = false;
  bool has_metrics_ = false;
  bool has_content_ = false;
  std::size_t base_line_ = 0;
  std::set<std::string> part_names_;
  std::map<char32_t, std::size_t> definition_lines_;
  std::vector<Reference> references_;

  std::map<std::string, Bounds> part_cells_;
  uint64_t placed_strokes_ = 0;
  uint64_t kerning_pairs_ = 0;
};

}  // namespace

std::string Error::text() const { return optext::format("line {}: {}", line, message); }

Compiled compile(const Document& document, const Resolver& resolver, uint32_t depth) {
  return Compiler(resolver, depth).run(document);
}

Compiled load_with(optext::ByteView bytes, const Resolver& resolver) {
  return load(bytes, resolver, 0);
}

}  // namespace txops
