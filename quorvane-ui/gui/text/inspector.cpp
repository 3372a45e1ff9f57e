/*
 * Lays out the text workspace's inspector: the selected line's op, the glyph or part shown, the
 * font's own lines, its list of glyphs and its size. The editors share one pattern: copy an op out
 * of the document, let the widgets change the copy, and hand it back through set_line_op only if
 * something changed. Each section asks the document for its font and lines itself, so none depends
 * on values found by another, and most show nothing or a short note when there is no font. Helpers
 * that draw lists of buttons return what was clicked, and their caller acts on it after the lists
 * are drawn.
 */
#include "gui/text/inspector.h"

#include <fmt/format.h>
#include <optext/utf8.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/frame/size_table.h"
#include "gui/text/inspector_rows.h"
#include "gui/widgets/widgets.h"
#include "outputs/size_rows.h"
#include "workspaces/text/characters.h"
#include "workspaces/text/checked_chars.h"
#include "workspaces/text/font_lines.h"
#include "workspaces/text/glyph_facts.h"
#include "workspaces/text/glyph_shown.h"
#include "workspaces/text/picks.h"

namespace quorvane {
namespace {

namespace op = txops::op;

constexpr ui::Colour amber = ui::rgb(0xd8a657);
constexpr ui::Colour green = ui::rgb(0x6bd69b);
constexpr ui::Colour grey = ui::rgb(0x969696);
// Caps the buttons, not the count in the heading: with 300 characters missing, the heading says
// 300 and the first 120 get a button.
constexpr std::size_t missing_buttons = 120;

// Each field holds a pointer into op, so the grid's edits land directly in the caller's op. Gives
// true if one did, and false for an op without number fields.
bool op_fields_grid(txops::Op& op) {
  std::vector<txops::Field> fields = txops::fields(op);
  if (fields.empty()) return false;
  // The ranges are taken from this copy, so changing one field doesn't move the limits of the
  // others in the middle of the grid.
  const txops::Op original = op;
  ui::FieldGrid grid("op fields", 2);
  for (const txops::Field& field : fields) {
    const FieldRange range = field_range(original, field.label);
    grid.number(field.label, *field.value,
                {.speed = 0.08, .min = double(range.min), .max = double(range.max)});
  }
  return grid.edit().changed;
}

// The last character typed wins: with "a" in the field, adding "b" gives "ab" and the op gets "b".
// Emptying the field changes nothing, because the text is built again from the op on each frame.
bool character_field(char32_t& character) {
  const ui::Row row;
  ui::label("character", ui::style::weak_monospace);
  std::string text = txops::char_text(character);
  bool changed = false;
  if (ui::text_field("character", text, {.width = 36}).changed && !text.empty()) {
    const std::u32string typed = optext::decode_utf8(text);
    if (!typed.empty() && typed.back() != character) {
      character = typed.back();
      changed = true;
    }
  }
  ui::label(code_point_text(character), ui::style::weak_monospace);
  return changed;
}

// Each button flips one bit, but the last quarter left on can't be switched off, so no click here
// brings the value to 0. From 5 (tl and bl), clicking tl leaves 4; clicking bl then does nothing,
// as 4 is that bit alone.
bool quarters_field(std::uint8_t& quarters) {
  const ui::Row row;
  ui::label("quarters", ui::style::weak_monospace);
  bool changed = false;
  constexpr std::pair<std::string_view, std::uint8_t> bits[] = {
      {"tl", 1}, {"tr", 2}, {"bl", 4}, {"br", 8}};
  for (const auto& [name, bit] : bits) {
    const bool on = (quarters & bit) != 0;
    if (ui::button(name, {.selected = on, .small = true}) && quarters != bit) {
      quarters ^= bit;
      changed = true;
    }
  }
  return changed;
}

// Without a font the menu opens empty, and the part keeps its name.
bool place_fields(op::Place& place, const std::optional<txops::Font>& font) {
  bool changed = false;
  if (const ui::Menu menu = ui::combo("part", place.part)) {
    if (font) {
      for (const auto& [name, part] : font->parts) {
        if (ui::menu_item(name, {.selected = name == place.part})) {
          place.part = name;
          changed = true;
        }
      }
    }
  }
  const ui::Row row;
  // The |= draws both checkboxes whatever the first one gave; a short-circuiting || would drop the
  // second from the frame in which the first changes.
  changed |= ui::checkbox("flipx", place.flipx);
  changed |= ui::checkbox("flipy", place.flipy);
  return changed;
}

// The controls that are not plain numbers, for the kinds of op that have them. An op of another
// kind draws nothing and counts as unchanged.
bool kind_row(txops::Op& op, const std::optional<txops::Font>& font) {
  if (auto* glyph = std::get_if<op::Glyph>(&op)) return character_field(glyph->character);
  if (auto* alias = std::get_if<op::Alias>(&op)) return character_field(alias->character);
  if (auto* poly = std::get_if<op::Poly>(&op)) {
    return ui::checkbox("close", poly->close, "Join the last point to the first");
  }
  if (auto* arc = std::get_if<op::Arc>(&op)) return quarters_field(arc->quarters);
  if (auto* place = std::get_if<op::Place>(&op)) return place_fields(*place, font);
  return false;
}

void selected_line(TextWorkspace& text) {
  TextDocument& document = text.document;
  const std::optional<std::size_t> index = document.selection();
  if (!index || !document.line(*index).op()) return;
  // A copy, as the widgets write into it; the document learns of an edit only through set_line_op.
  txops::Op op = *document.line(*index).op();
  // Both rows are drawn every frame, whichever of them changed the op.
  const bool fields_changed = op_fields_grid(op);
  const bool kind_changed = kind_row(op, document.result().font);
  if (fields_changed || kind_changed) document.set_line_op(*index, op, inspector_gesture(*index));

  // Reads the line from the document again, so it goes by the op as just stored and not by the
  // copy.
  if (const auto* part = document.line(*index).op_as<op::Part>()) {
    const std::size_t count = placed_count(document.lines(), part->name);
    ui::label(fmt::format("Placed {} time{}. Its strokes are drawn into each glyph that places it.",
                          count, count == 1 ? "" : "s"),
              ui::style::weak);
  }
}

// Follows aliases, as many steps as the font has glyphs.
std::optional<char32_t> alias_end(const txops::Font& font, char32_t character) {
  // The limit is what ends a loop of aliases. With two glyphs that point at each other, three
  // lookups are made and the result is empty. A chain that does end needs at most one lookup for
  // each glyph, so it is never cut short. A target that the font lacks gives an empty result too.
  for (std::size_t step = 0; step <= font.glyphs.size(); ++step) {
    const auto found = font.glyphs.find(character);
    if (found == font.glyphs.end()) return std::nullopt;
    const auto* alias = std::get_if<txops::Alias>(&found->second);
    if (!alias) return character;
    character = alias->target;
  }
  return std::nullopt;
}

// Works with two characters: the one shown, and the end of its alias chain, which holds the actual
// strokes. The advance, the hand-drawn sizes and the glyphs used come from the end; the previews,
// users and kerning pairs are asked for the character shown. Where the chain has no end, the rows
// that need one are left out.
void glyph_section(TextWorkspace& text, char32_t character) {
  TextDocument& document = text.document;
  const std::optional<txops::Font>& font = document.result().font;
  if (!font) return;
  ui::section_heading(fmt::format("Glyph {}", txops::char_text(character)));
  const std::optional<char32_t> end = alias_end(*font, character);
  glyph_title_row(text, character, end);
  if (end) {
    const std::optional<std::size_t> line = definition_line(document.lines(), *end);
    if (line) {
      if (const auto* glyph = document.line(*line).op_as<op::Glyph>()) {
        // Edits the line that defines the end of the chain, so changing the advance while an alias
        // is shown changes the glyph it points at, and so each other alias of it.
        advance_row(document, *line, *glyph);
      }
    }
  }
  size_previews_row(*font, character, text.view.size);
  const txops::DrawnGlyph* drawn = end ? font->drawn(*end) : nullptr;
  if (drawn && !drawn->at.empty()) {
    std::vector<std::string> sizes;
    for (const auto& [size, block] : drawn->at) sizes.push_back(std::to_string(size));
    ui::label(fmt::format("Drawn by hand at size {}.", fmt::join(sizes, ", ")), ui::style::weak);
  }
  if (drawn) {
    // drawn is set only where end is, so *end is there to read.
    if (const std::vector<char32_t> uses = glyph_uses(*font, *end); !uses.empty()) {
      character_links(text, "Uses", uses);
    }
  }
  if (const std::vector<char32_t> users = glyph_users(*font, character); !users.empty()) {
    // At most 40 links, however many glyphs use this one.
    character_links(text, "Used by",
                    std::span(users).first(std::min<std::size_t>(users.size(), 40)));
  }
  if (const std::size_t pairs = kerning_pair_count(*font, character); pairs > 0) {
    ui::label(fmt::format("In {} kerning pair{}.", pairs, pairs == 1 ? "" : "s"), ui::style::weak);
  }
}

// A part gets only a heading and a note; a character gets the full glyph section.
void shown_section(TextWorkspace& text) {
  const std::optional<GlyphShown> shown = glyph_shown(text);
  if (!shown) return;
  if (const auto* name = std::get_if<std::string>(&shown->glyph)) {
    ui::section_heading(fmt::format("Part {}", *name));
    ui::label("Shown in its own box. place it in a glyph with + Part → Place part.",
              ui::style::weak);
    return;
  }
  glyph_section(text, std::get<char32_t>(shown->glyph));
}

// A drag for each size that the pen line sets past size 1, and buttons that set one more or one
// fewer. The size that "+" adds takes its width from `preview`, the pen_preview of the font.
void pen_editors(TextDocument& document, std::size_t line, const op::Pen& pen,
                 const std::vector<std::int32_t>& preview) {
  // Changes are gathered in a copy and stored once at the end. pen refers to an op that the caller
  // read from the document, so it must stay untouched while the loop runs.
  op::Pen edited = pen;
  bool changed = false;
  // widths[k - 1] is the pen at size k. Size 1 gets no drag, and size k can be set from 1 to k.
  for (std::size_t k = 2; k <= pen.widths.size(); ++k) {
    const std::string prefix = fmt::format("{}: ", k);
    const std::string hover = fmt::format("The pen at size {}", k);
    changed |= ui::drag_value(
                   fmt::format("pen {}", k), edited.widths[k - 1],
                   {.speed = 0.05, .min = 1, .max = double(k), .prefix = prefix, .tooltip = hover})
                   .changed;
  }
  const std::size_t n = edited.widths.size();
  if (ui::button("+", {.tooltip = "Set the next size's pen too", .small = true})) {
    // n widths cover sizes 1 to n, so the new one is for size n + 1, found at preview[n]. With
    // three widths set, size 4 takes preview[3], or 4 if the preview is shorter than that.
    edited.widths.push_back(n < preview.size() ? preview[n] : static_cast<std::int32_t>(n + 1));
    changed = true;
  }
  // The width of size 1 can't be removed.
  if (edited.widths.size() > 1 &&
      ui::button("−", {.tooltip = "Leave the last size's pen to the proportion", .small = true})) {
    edited.widths.pop_back();
    changed = true;
  }
  if (changed) document.set_line_op(line, edited, inspector_gesture(line));
}

void pen_row(TextDocument& document, const FontLines& found) {
  const std::optional<txops::Font>& font = document.result().font;
  const ui::Row row(ui::Wrap::yes);
  ui::label("Pen");
  ui::tooltip(
      "The pen's width at sizes 1, 2, 3 …: as wide as the size keeps size 1's weight; thinner "
      "gives lighter, more open letters. Past the last, it grows in proportion");
  const std::vector<std::int32_t> preview = pen_preview(font);
  // A pen line gets editors. Otherwise the previewed widths are shown as text, with a button that
  // adds a pen line unless the font builds on another.
  if (const op::Pen* pen = found.pen ? document.line(*found.pen).op_as<op::Pen>() : nullptr) {
    return pen_editors(document, *found.pen, *pen, preview);
  }
  std::vector<std::string> widths;
  for (const std::int32_t width : preview) widths.push_back(std::to_string(width));
  ui::label(fmt::format("{}", fmt::join(widths, " ")), ui::style::weak_monospace);
  if (!found.base &&
      ui::button("+ pen", {.tooltip = "A pen line: the pen at each size (default: the size)",
                           .small = true})) {
    insert_font_line(document, pen_position(document.lines()), starting_pen);
  }
}

// Matched by position to the fields of the metrics op, so the two orders have to stay in step.
// font_section gives a field beyond the end of this list an empty tooltip.
constexpr std::string_view metric_hover_texts[] = {
    "How far each line of text is below the one before",
    "Rows of the line above the baseline: letters stand on this row of the line",
    "The height of a capital",
    "The height of a lowercase x",
    "The height of b d h k l",
    "How far g p q y reach below the baseline",
};

void font_section(TextWorkspace& text) {
  TextDocument& document = text.document;
  ui::section_heading("Font");
  const FontLines found = font_lines(document.lines());
  if (found.base) {
    ui::label(fmt::format("Builds on {}: its metrics, pen, parts, glyphs and kerning, with this "
                          "file's on top.",
                          *found.base),
              ui::style::weak);
  }
  if (found.metrics) {
    // Copied like the ops above; fields points into the copy, which therefore has to outlive the
    // grid.
    txops::Op metrics = *document.line(*found.metrics).op();
    std::vector<txops::Field> fields = txops::fields(metrics);
    ui::FieldGrid grid("metrics", 2);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const FieldRange range = field_range(metrics, fields[i].label);
      grid.number(fields[i].label, *fields[i].value,
                  {.speed = 0.08,
                   .min = double(range.min),
                   .max = double(range.max),
                   .tooltip = i < std::size(metric_hover_texts) ? metric_hover_texts[i] : ""});
    }
    if (grid.edit().changed) {
      document.set_line_op(*found.metrics, metrics, inspector_gesture(*found.metrics));
    }
  } else if (!found.base) {
    // Only a font that builds on no other is told that metrics are missing, since the base brings
    // its own.
    ui::label("No metrics line: a font needs one.", ui::style::body.in(amber));
    if (ui::button("+ metrics")) {
      insert_font_line(document, metrics_position(document.lines()), starting_metrics);
    }
  }
  pen_row(document, found);
  // Asks for the font again after the rows above, which may have edited the document. The pen
  // width set here belongs to the view and not to a line of the document.
  if (const std::optional<txops::Font>& font = document.result().font) {
    ttf_pen_row(text.view.ttf_pen, default_ttf_pen(*font));
  }
}

// A button for each glyph of the font; gives the one clicked.
std::optional<char32_t> glyph_buttons(const txops::Font& font, const txops::Document& lines,
                                      const char32_t* shown_character) {
  std::optional<char32_t> clicked;
  const ui::Row row(ui::Wrap::yes, {2, 2});
  for (const GlyphListItem& item : glyph_list(font, lines)) {
    // The id goes by the character, not by its place in the list, so a button keeps its identity
    // when glyphs are added before it.
    const ui::Id id(static_cast<std::size_t>(item.character));
    ui::TextStyle style = ui::style::monospace;
    if (item.alias) style = ui::style::italic_monospace.in(grey);
    // Applied after the alias style and only replaces its colour: an alias from the base font
    // stays italic but is drawn in the weak colour.
    if (!item.defined_here) style = style.in(ui::theme::weak_text);
    std::string hover = code_point_text(item.character);
    if (item.alias) hover += " · an alias";
    if (!item.defined_here) hover += " · from the font this builds on";
    const bool selected = shown_character && *shown_character == item.character;
    if (ui::button(txops::char_text(item.character),
                   {.tooltip = hover, .selected = selected, .small = true, .style = style})) {
      clicked = item.character;
    }
  }
  return clicked;
}

// A button for each of the first characters that the font has no glyph for; gives the one clicked.
std::optional<char32_t> missing_glyph_buttons(const std::u32string& missing) {
  std::optional<char32_t> clicked;
  ui::space(4);
  ui::label(fmt::format("Missing ({}) — click to add", missing.size()), ui::style::small.in(amber));
  const ui::Row row(ui::Wrap::yes, {2, 2});
  for (std::size_t i = 0; i < std::min(missing.size(), missing_buttons); ++i) {
    const ui::Id id(static_cast<std::size_t>(missing[i]));
    if (ui::button(txops::char_text(missing[i]),
                   {.tooltip = "Add glyph " + code_point_text(missing[i]),
                    .small = true,
                    .style = ui::style::monospace.in(amber)})) {
      clicked = missing[i];
    }
  }
  return clicked;
}

// Draws the list of glyphs and, if characters are missing, the list of those. Both clicks wait
// until the lists are done, because adding a glyph edits the document that font refers into.
void glyphs_section(TextWorkspace& text, ConsoleLog& log) {
  const std::optional<txops::Font>& font = text.document.result().font;
  if (!font) return;
  const std::optional<GlyphShown> shown = glyph_shown(text);
  // Null while a part is shown, so no button is marked as selected.
  const char32_t* shown_character = shown ? std::get_if<char32_t>(&shown->glyph) : nullptr;
  ui::section_heading(fmt::format("Glyphs ({})", font->glyphs.size()));
  const std::optional<char32_t> clicked =
      glyph_buttons(*font, text.document.lines(), shown_character);
  const std::u32string missing = missing_chars(font);
  const std::optional<char32_t> to_add =
      missing.empty() ? std::nullopt : missing_glyph_buttons(missing);
  if (clicked) show_character(text, *clicked);
  if (to_add) apply_text_pick(text, log, text_pick::NewGlyph{*to_add});
}

void size_section(App& app) {
  ui::section_heading("Size");
  const TextSizeReport& report = app.sizes.text_unless_dragging(app.text.document);
  size_table(size_rows(report));
  // Without an atlas there is nothing to compare with, and the percentage would divide by zero.
  if (report.atlas_png_bytes == 0) return;
  const std::uint64_t ops = report.ops.figure();
  // Ops of 500 bytes against an atlas of 2000 read as 25% in green; equal sizes already count as
  // amber.
  ui::label(fmt::format("The ops are {:.0f}% of the atlas, and draw every size, not four.",
                        percent_of(ops, report.atlas_png_bytes)),
            ui::style::body.in(ops < report.atlas_png_bytes ? green : amber));
}

}  // namespace

// selected_line goes first, so an edit of the selected op is in the document before the sections
// below read it.
void text_inspector(App& app) {
  selected_line(app.text);
  shown_section(app.text);
  font_section(app.text);
  glyphs_section(app.text, app.console_log);
  size_section(app);
}

}  // namespace quorvane
