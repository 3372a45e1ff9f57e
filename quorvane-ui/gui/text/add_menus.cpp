/*
 * Draws the menus that add to a font's text, and turns a click into a pick that says what to add.
 * The functions for single menus return their pick up to text_add_menu, which keeps the one that
 * was set. They only read the font, and an absent font is allowed. The document is changed in one
 * place, glyph_view_context_menu, after its menu has been drawn.
 */
#include "gui/text/add_menus.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "gui/widgets/widgets.h"
#include "workspaces/text/add_items.h"
#include "workspaces/text/characters.h"
#include "workspaces/text/checked_chars.h"

namespace quorvane {
namespace {

constexpr float list_height = 360;
constexpr float list_width = 260;

// No font gives no metrics, and the stroke templates are then made without them.
std::optional<txops::Metrics> metrics_of(const std::optional<txops::Font>& font) {
  return font ? std::optional(font->metrics) : std::nullopt;
}

// A button for each character, in a row that wraps; gives the one clicked.
template <class Characters, class HoverText>
std::optional<char32_t> character_buttons(const Characters& characters, HoverText hover_text) {
  const ui::ScrollArea scroll("characters", {.max_height = list_height});
  const ui::Column width(list_width);
  const ui::Row row(ui::Wrap::yes, {2, 2});
  std::optional<char32_t> clicked;
  for (const char32_t character : characters) {
    // The code point makes each button's id its own, whatever text the button shows.
    const ui::Id id(static_cast<std::size_t>(character));
    if (ui::button(txops::char_text(character),
                   {.tooltip = hover_text(character), .style = ui::style::monospace})) {
      clicked = character;
    }
  }
  // Closed after the loop, so that the whole row is still drawn in the frame of the click. This is
  // done by hand here, since these are plain buttons and not menu items.
  if (clicked) ui::close_menu();
  return clicked;
}

// A click on É gives `use É 0 0`, with zeros in place of the offset. The buttons have no hover
// text.
void use_glyph_menu(const std::vector<char32_t>& glyphs, TextPickSlot& pick) {
  ui::menu_note("Its strokes in the glyph shown: a composite, such as É from E and an accent");
  const std::optional<char32_t> clicked =
      character_buttons(glyphs, [](char32_t) { return std::string(); });
  if (clicked) {
    pick = text_pick::Template{fmt::format("use {} 0 0", txops::char_text(*clicked))};
  }
}

// Unlike the plain "New glyph" item, this pick names its character. The hover text gives the code
// point, which tells apart characters that look alike.
void missing_chars_menu(const std::u32string& missing, TextPickSlot& pick) {
  ui::menu_note("Characters the font has no glyph for");
  const std::optional<char32_t> clicked = character_buttons(missing, code_point_text);
  if (clicked) pick = text_pick::NewGlyph{*clicked};
}

// A part called acute gives `place acute 0 0`, at the origin until the numbers are changed.
void place_part_menu(const std::vector<PartRow>& parts, TextPickSlot& pick) {
  for (const PartRow& part : parts) {
    const std::string hover = fmt::format(
        "{}×{}: its bottom-left cell goes at X Y; flipx and flipy mirror it", part.w, part.h);
    if (ui::menu_item(part.name, {.tooltip = hover})) {
      pick = text_pick::Template{fmt::format("place {} 0 0", part.name)};
    }
  }
}

void at_size_menu(TextPickSlot& pick) {
  ui::menu_note(
      "at SIZE { … }: the glyph shown drawn in that size's pixels, for where the strokes can't "
      "give it what it needs");
  // A click on "At size 3" hands on the number 3 and not a text; the lines are made when the pick
  // is applied.
  for (const std::uint32_t size : {2u, 3u, 4u}) {
    if (ui::menu_item(fmt::format("At size {}", size))) pick = text_pick::AtSize{size};
  }
}

}  // namespace

// The text inserted is the template's own, made to suit the font's metrics where there are any.
TextPickSlot stroke_menu(const std::optional<txops::Font>& font) {
  TextPickSlot pick;
  for (const StrokeTemplate& stroke : stroke_templates(metrics_of(font))) {
    if (ui::template_item({stroke.label, stroke.text, stroke.help})) {
      pick = text_pick::Template{stroke.text};
    }
  }
  return pick;
}

TextPickSlot glyph_menu(const std::optional<txops::Font>& font) {
  // Both lists are made anew on each call, so they follow the font as it is edited. They live here
  // because the submenus below refer to them.
  const std::u32string missing = missing_chars(font);
  const std::vector<char32_t> glyphs = drawn_glyphs(font);
  TextPickSlot pick;
  // The label names the first missing character, but the pick carries none; with nothing missing,
  // the label is plain and the item can still be clicked.
  const std::string first =
      missing.empty() ? "New glyph" : "New glyph " + txops::char_text(missing.front());
  if (ui::menu_item(first, {.tooltip = "A glyph for the next character the font lacks (letters, "
                                       "digits, then punctuation): what you add next goes "
                                       "inside it"})) {
    pick = text_pick::NewGlyph{};
  }
  // Disabled when nothing is missing, as "Use a glyph" is when the font has no glyphs yet.
  if (const ui::Menu menu = ui::submenu("New glyph for…", !missing.empty())) {
    missing_chars_menu(missing, pick);
  }
  if (ui::menu_item("Alias of the glyph shown",
                    {.tooltip = "glyph CHAR = OTHER: draws, advances and kerns as another glyph "
                                "(Cyrillic \u0410 as Latin A)"})) {
    pick = text_pick::Alias{};
  }
  ui::separator();
  if (const ui::Menu menu = ui::submenu("Use a glyph", !glyphs.empty())) {
    use_glyph_menu(glyphs, pick);
  }
  if (const ui::Menu menu = ui::submenu("Draw a size by hand")) at_size_menu(pick);
  return pick;
}

TextPickSlot part_menu(const std::optional<txops::Font>& font) {
  const std::vector<PartRow> parts = part_rows(font);
  TextPickSlot pick;
  if (ui::menu_item("New part", {.tooltip = "Strokes drawn once in a box of their own (an accent), "
                                            "to place into glyphs: what you add next goes inside "
                                            "it"})) {
    pick = text_pick::NewPart{};
  }
  // The new part above needs no font, but placing one needs a part to place, so the submenu is
  // disabled without any.
  if (const ui::Menu menu = ui::submenu("Place part", !parts.empty())) place_part_menu(parts, pick);
  return pick;
}

TextPickSlot kern_menu() {
  TextPickSlot pick;
  if (ui::menu_item("Kerning pair",
                    {.tooltip = "kern LEFT RIGHT N: N pixels (usually negative) between each "
                                "character of LEFT and each of RIGHT"})) {
    pick = text_pick::KernPair{};
  }
  if (ui::menu_item("Comment", {.tooltip = "A note in the file; it does not ship"})) {
    pick = text_pick::Note{};
  }
  return pick;
}

// Changes nothing itself: the workspace is const, and the caller gets the pick to apply, or an
// empty slot in a frame without a click.
TextPickSlot text_add_menu(const TextWorkspace& text) {
  const std::optional<txops::Font>& font = text.document.result().font;
  TextPickSlot pick;
  // Passes over empty slots. An open submenu returns one in each frame without a click, and
  // assigning that could erase a pick made before it.
  const auto keep = [&](TextPickSlot picked) {
    if (picked) pick = std::move(picked);
  };
  ui::label(fmt::format("Add after line {}", text.document.insertion_line()),
            ui::style::small.in(ui::theme::weak_text));
  if (const ui::Menu menu = ui::submenu("Stroke")) keep(stroke_menu(font));
  if (const ui::Menu menu = ui::submenu("Glyph")) keep(glyph_menu(font));
  if (const ui::Menu menu = ui::submenu("Part")) keep(part_menu(font));
  if (const ui::Menu menu = ui::submenu("Kerning and notes")) keep(kern_menu());
  return pick;
}

void glyph_view_context_menu(App& app, const ui::Area& view) {
  TextPickSlot pick;
  if (const ui::Menu menu = ui::context_menu("glyph view", view)) {
    pick = text_add_menu(app.text);
    // A pick ends the menu, whichever submenu it came from.
    if (pick) ui::close_menu();
  }
  // Applied outside the menu's scope: the menus hold references into the document's result, which
  // must not change under them.
  if (pick) apply_text_pick(app.text, app.console_log, *pick);
}

}  // namespace quorvane
