/*
 * Picks the glyph to show, first from the selection, then from the remembered glyph, then from a
 * default. The remembered glyph lives in the workspace's view and is written by both public
 * functions.
 */
#include "workspaces/text/glyph_shown.h"

#include <string_view>

namespace quorvane {
namespace {

bool font_has(const txops::Font& font, const GlyphRef& glyph) {
  if (const auto* name = std::get_if<std::string>(&glyph)) return font.parts.contains(*name);
  return font.drawn(std::get<char32_t>(glyph)) != nullptr;
}

std::optional<GlyphRef> default_glyph(const txops::Font& font) {
  for (const char32_t character : std::u32string_view(U"AaH0")) {
    if (font.drawn(character)) return character;
  }
  // Next comes the first glyph with something drawn in it, and last any glyph at all, so that a
  // font of blanks still shows one.
  for (const auto& [character, glyph] : font.glyphs) {
    const auto* drawn = std::get_if<txops::DrawnGlyph>(&glyph);
    if (drawn && !drawn->items.empty()) return character;
  }
  if (font.glyphs.empty()) return std::nullopt;
  return font.glyphs.begin()->first;
}

}  // namespace

std::optional<GlyphShown> glyph_shown(TextWorkspace& text) {
  const txops::Document& lines = text.document.lines();
  if (const std::optional<std::size_t> selection = text.document.selection()) {
    if (std::optional<GlyphShown> shown = enclosing_definition(lines, *selection)) {
      text.view.glyph = shown->glyph;
      return shown;
    }
  }
  const std::optional<txops::Font>& font = text.document.result().font;
  if (!font) return std::nullopt;
  const std::optional<GlyphRef>& remembered = text.view.glyph;
  // An edit may have removed the remembered glyph. The default is not stored in its place, so the
  // old one returns once the font has it again.
  const std::optional<GlyphRef> glyph =
      remembered && font_has(*font, *remembered) ? remembered : default_glyph(*font);
  if (!glyph) return std::nullopt;
  return GlyphShown{*glyph, definition_line(lines, *glyph)};
}

void show_character(TextWorkspace& text, char32_t character) {
  // Remembered as well as selected, because with no line to select glyph_shown falls back on this.
  text.view.glyph = character;
  text.document.set_selection(definition_line(text.document.lines(), character));
}

}  // namespace quorvane
