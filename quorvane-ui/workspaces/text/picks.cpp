/*
 * Turns a pick from a menu or view into an edit of the font's lines. A Planner reads the document
 * and the glyph on show, and its overload for the pick returns an Insertion or the reason there
 * can be none. Planning must end before the edit starts, because the Planner refers into the
 * document and its positions are line indexes. apply_text_pick then makes the edit, selects one of
 * the new lines and, for a new glyph or part, turns the view to it.
 */
#include "workspaces/text/picks.h"

#include <optext/words.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "workspaces/text/characters.h"
#include "workspaces/text/checked_chars.h"
#include "workspaces/text/glyph_shown.h"

namespace quorvane {
namespace {

namespace op = txops::op;
using txops::char_text;

constexpr std::uint32_t advance_without_font = 5;

// What a pick comes to.
struct Insertion {
  std::size_t position = 0;
  std::string text;
  std::size_t selected = 0;              // Among the new lines.
  std::optional<GlyphRef> shows{};       // What the lines define, when the view should turn to it.
  std::optional<op::Glyph> rewritten{};  // Replaces the line before `position`.
};

// Whether an op that begins with `word` may stand directly in the block that this line opens.
bool fits(std::string_view word, const txops::DocLine& opener) {
  // The opener's kind decides. A glyph's block takes any op, a part refuses `use`, and an `at`
  // block refuses both `use` and `place`. Other openers take nothing.
  if (opener.op_as<op::Glyph>()) return true;
  if (opener.op_as<op::Part>()) return word != "use";
  return opener.op_as<op::At>() && word != "use" && word != "place";
}

// The glyph whose advance a new one starts with.
char32_t reference_glyph(char32_t character) {
  if (is_uppercase(character)) return U'H';
  return character >= U'0' && character <= U'9' ? U'0' : U'n';
}

// Works out each kind of pick without changing anything.
class Planner {
 public:
  Planner(const TextDocument& document, std::optional<GlyphShown> shown)
      : document_(document),
        lines_(document.lines()),
        font_(document.result().font),
        shown_(std::move(shown)) {}

  // The selection has first say: if the insertion line lies in a block that takes the op, the text
  // goes there. Otherwise the glyph on show decides, first by its `at` block and then by its
  // definition, and the text goes in last.
  Result<Insertion> operator()(const text_pick::Template& pick) const {
    const std::vector<std::string_view> words = optext::split_words(pick.text);
    const std::string_view word = words.empty() ? "" : words.front();
    const std::size_t position = document_.insertion_line();
    const std::optional<std::size_t> block = innermost_block(position);
    if (block && fits(word, line(*block))) return Insertion{position, pick.text};

    if (!shown_) return fail("show a glyph first: strokes go in a glyph or a part");
    if (shown_->at && fits(word, line(shown_->at->line))) {
      return last_in_block(shown_->at->line, pick.text);
    }
    return into_definition(word, pick.text);
  }

  Result<Insertion> operator()(const text_pick::NewGlyph& pick) const {
    const std::optional<char32_t> character = pick.character ? pick.character : first_missing();
    if (!character) {
      return fail(
          "the font has every character it is checked for: write the glyph line yourself (glyph "
          "CHAR ADVANCE {{)");
    }
    // This goes by the lines and not by the compiled font, so a character that comes only from a
    // base font can still be defined here.
    if (definition_line(lines_, *character)) {
      return fail("glyph {} is already defined here", char_text(*character));
    }
    // The braces are passed as an argument, so fmt does not read them as a field. White space has
    // nothing to draw and gets no block, just a glyph line with its advance.
    return Insertion{
        .position = block_end_line(),
        .text = fmt::format("glyph {} {}{}", char_text(*character), starting_advance(*character),
                            optext::is_white_space(*character) ? "" : " {\n}"),
        .shows = *character};
  }

  Result<Insertion> operator()(text_pick::Alias) const {
    const char32_t* target = character_shown();
    if (!target) return fail("show a glyph first: the alias draws as it");
    const std::optional<char32_t> character = first_missing();
    if (!character) return fail("the font has every character it is checked for");
    return Insertion{block_end_line(), txops::op_text(op::Alias{*character, *target})};
  }

  Result<Insertion> operator()(text_pick::NewPart) const {
    const std::string name = unused_part_name();
    return Insertion{
        .position = part_line(), .text = fmt::format("part {} 3 3 {{\n}}", name), .shows = name};
  }

  Result<Insertion> operator()(text_pick::AtSize pick) const {
    const char32_t* character = character_shown();
    if (!character || !shown_->definition) {
      return fail("show a glyph of this file first: a size drawn by hand goes in it");
    }
    const std::size_t definition = *shown_->definition;
    if (line(definition).nesting() != optext::Nesting::Opens) {
      return fail("glyph {} draws nothing to redraw", char_text(*character));
    }
    OPTEXT_TRY(Insertion insertion,
               last_in_block(definition, fmt::format("at {0} {{\nthickness {0}\n}}", pick.size)));
    for (std::size_t i = definition; i < insertion.position; ++i) {
      const auto* at = line(i).op_as<op::At>();
      if (at && std::cmp_equal(at->size, pick.size)) {
        return fail("glyph {} is already drawn by hand at size {}", char_text(*character),
                    pick.size);
      }
    }
    // For size 3 the new lines are `at 3 {`, `thickness 3` and `}`. Selecting the second keeps the
    // next addition inside the block; the first would be selected by default.
    insertion.selected = 1;
    return insertion;
  }

  Result<Insertion> operator()(text_pick::KernPair) const {
    const char32_t left = character_shown() ? *character_shown() : U'T';
    std::size_t position = document_.line_count();
    optext::Depth depth;
    for (std::size_t i = 0; i < document_.line_count(); ++i) {
      // The step comes first in the condition so that the depth takes in each line, not just the
      // kern lines. The last top-level one wins.
      if (depth.step(line(i).nesting()) == 0 && line(i).op_as<op::Kern>()) position = i + 1;
    }
    return Insertion{
        position, fmt::format("kern {} {} -1", char_text(left), char_text(kerning_partner(left)))};
  }

  Result<Insertion> operator()(text_pick::Note) const {
    return Insertion{document_.insertion_line(), "# note"};
  }

 private:
  const txops::DocLine& line(std::size_t index) const { return lines_.lines[index]; }

  // Null for a part as well as when nothing is shown. The pointer leads into shown_, so it lasts
  // as long as the Planner.
  const char32_t* character_shown() const {
    return shown_ ? std::get_if<char32_t>(&shown_->glyph) : nullptr;
  }

  std::optional<char32_t> first_missing() const {
    const std::u32string missing = missing_chars(font_);
    return missing.empty() ? std::nullopt : std::optional(missing.front());
  }

  // The block that a line inserted at `position` would stand directly in.
  std::optional<std::size_t> innermost_block(std::size_t position) const {
    std::vector<std::size_t> blocks = lines_.open_blocks(position);
    // If the line now at `position` opens a block, the insertion pushes it down and lands before
    // that block, not in it.
    std::erase(blocks, position);
    return blocks.empty() ? std::nullopt : std::optional(blocks.back());
  }

  std::optional<std::size_t> outermost_selected_block() const {
    if (!document_.selection()) return std::nullopt;
    const std::vector<std::size_t> blocks = lines_.open_blocks(*document_.selection());
    return blocks.empty() ? std::nullopt : std::optional(blocks.front());
  }

  // Where a new top-level definition goes: after the one that is selected.
  std::size_t block_end_line() const {
    const std::optional<std::size_t> block = outermost_selected_block();
    const std::optional<std::size_t> last =
        block ? lines_.block_end(*block) : document_.selection();
    return last ? *last + 1 : document_.line_count();
  }

  // A part must stand above the glyphs that place it.
  std::size_t part_line() const {
    if (const std::optional<std::size_t> block = outermost_selected_block()) return *block;
    const auto first_glyph = std::ranges::find_if(lines_.lines, [](const txops::DocLine& one) {
      return one.op_as<op::Glyph>() || one.op_as<op::Alias>();
    });
    return static_cast<std::size_t>(first_glyph - lines_.lines.begin());
  }

  // The position is that of the closing line: text inserted there goes just before it, and so
  // comes last in the block.
  Result<Insertion> last_in_block(std::size_t opener, std::string text) const {
    const std::optional<std::size_t> end = lines_.block_end(opener);
    if (!end) return fail("its block is never closed");
    return Insertion{*end, std::move(text)};
  }

  Result<Insertion> into_definition(std::string_view word, const std::string& text) const {
    const std::string label = glyph_ref_label(shown_->glyph);
    if (!shown_->definition) {
      return fail("{} comes from the font this one builds on: define it here first", label);
    }
    const std::size_t target = *shown_->definition;
    // A glyph without a block is given one: `glyph a 5` is rewritten as `glyph a 5 {`, and the
    // text brings the closing brace. This needs no call to fits, since a glyph takes any op.
    if (const auto* glyph = line(target).op_as<op::Glyph>(); glyph && !glyph->has_block) {
      return Insertion{.position = target + 1,
                       .text = text + "\n}",
                       .rewritten = op::Glyph{glyph->character, glyph->advance, true}};
    }
    if (const auto* alias = line(target).op_as<op::Alias>()) {
      return fail("this glyph is an alias of {}: edit that one, or make it a glyph of its own",
                  char_text(alias->target));
    }
    if (!fits(word, line(target))) return fail("{} doesn't go in {}", word, label);
    return last_in_block(target, text);
  }

  // `B` starts with the advance of H, `7` with that of 0 and `?` with that of n. If the font lacks
  // the reference glyph, H stands in, and failing that the cap height plus one. Without a font it
  // is the constant.
  std::uint32_t starting_advance(char32_t character) const {
    if (!font_) return advance_without_font;
    const auto last_resort = static_cast<std::uint32_t>(font_->metrics.cap + 1);
    return font_->advance(reference_glyph(character))
        .value_or(font_->advance(U'H').value_or(last_resort));
  }

  std::string unused_part_name() const {
    std::set<std::string_view> taken;
    for (const txops::DocLine& one : lines_.lines) {
      if (const auto* part = one.op_as<op::Part>()) taken.insert(part->name);
    }
    std::string name = "part";
    for (int number = 2; taken.contains(name); ++number) name = fmt::format("part{}", number);
    return name;
  }

  char32_t kerning_partner(char32_t left) const {
    // The first of these that the font draws wins, so T is paired with V, and V itself with A. If
    // none will do, the glyph is paired with itself.
    for (const char32_t right : std::u32string_view(U"VAToH")) {
      if (right != left && font_ && font_->drawn(right)) return right;
    }
    return left;
  }

  const TextDocument& document_;
  const txops::Document& lines_;
  const std::optional<txops::Font>& font_;
  std::optional<GlyphShown> shown_;
};

}  // namespace

void apply_text_pick(TextWorkspace& text, ConsoleLog& log, const TextPick& pick) {
  const Result<Insertion> insertion = std::visit(Planner(text.document, glyph_shown(text)), pick);
  if (!insertion) return log.push(LogLevel::Hint, insertion.error());

  text.document.edit([&](txops::Document& lines) {
    // Rewriting the opener swaps one line for another, so the planned position still holds for the
    // insertion that follows.
    if (insertion->rewritten) lines.set_op(insertion->position - 1, *insertion->rewritten);
    TextDocument::insert_text(lines, insertion->position, insertion->text);
    lines.reindent();
  });
  // This waits for the edit, as the line may not have existed before it.
  text.document.set_selection(insertion->position + insertion->selected);
  if (insertion->shows) text.view.glyph = insertion->shows;
}

}  // namespace quorvane
