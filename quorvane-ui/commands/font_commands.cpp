// font.*: the glyphs of the text workspace's font, whichever workspace shows.
#include <optext/utf8.h>
#include <optext/words.h>

#include <algorithm>

#include "commands/groups.h"
#include "host/clamped.h"
#include "shell/app.h"
#include "workspaces/text/characters.h"
#include "workspaces/text/checked_chars.h"
#include "workspaces/text/glyph_picture.h"
#include "workspaces/text/glyph_shown.h"

namespace quorvane {
namespace {

using txops::char_text;

// Loads the base font first and asks for the result afterwards, so that the font returned takes in
// the glyphs it builds on. The three commands here read the font through this function. The
// optional is empty when the document gives no font, which each caller has to handle. It is
// returned by reference, so use it within the command and don't hold it across an edit.
const std::optional<txops::Font>& settled_font(App& app, Host& host) {
  load_base_font(app.text.document, host);
  return app.text.document.result().font;
}

// The glyph's own lines with their numbers, each followed by a line feed.
std::string definition_listing(const txops::Document& lines, char32_t character) {
  // The index counts from zero. None means the document has no line defining the character, which
  // for a glyph the font does have leaves the base font as its source.
  const std::optional<std::size_t> first = definition_line(lines, character);
  if (!first) return "(from the font this one builds on)\n";
  std::string listing;
  for (std::size_t i = *first, last = lines.block_end(i).value_or(i); i <= last; ++i) {
    listing += fmt::format("{:>4}  {}\n", i + 1, lines.lines[i].text);
  }
  return listing;
}

// Checks the character, the font and the glyph before it touches the view, so a mistyped character
// or one the font lacks leaves the workspace showing what it did.
CommandReply font_glyph(App& app, Host& host, const CommandArgs& args) {
  OPTEXT_TRY(const char32_t character, txops::parse_char(args.string("char").value_or("")));
  const std::uint32_t size = clamped_whole(args.number("size").value_or(1), 1, txops::max_size);
  const std::optional<txops::Font>& font = settled_font(app, host);
  if (!font) return fail("{}", no_font_message);
  // Resolving gives the character whose drawing is used: the character itself, or for an alias the
  // one it stands for.
  const std::optional<char32_t> drawn_as = font->resolve(character);
  if (!drawn_as) {
    // The doubled braces are fmt's escape and print as single ones, so the hint shows a glyph
    // block the user can type.
    return fail(
        "the font has no glyph {0} ({1}): add one with op.insert, glyph {0} ADVANCE {{ … }}",
        char_text(character), code_point_text(character));
  }

  // Comes before the drawing, so the character stays selected even if the picture below fails.
  show_character(app.text, character);
  // Two outcomes are kept apart: an error ends the command here with its own message, while a
  // success holding no picture is answered on the next line.
  OPTEXT_TRY(const std::optional<GlyphPicture> picture,
             glyph_picture(app.text.document, all_lines, *font, character, size));
  if (!picture) return fail("it draws nothing");
  OPTEXT_TRY(const std::string rows, glyph_text_rows(*picture, font->metrics));

  // Looks up the character asked for, not drawn_as, so an alias lists its own line and not the
  // lines of its target.
  std::string reply = definition_listing(app.text.document.lines(), character);
  if (drawn_as != character) reply += fmt::format("An alias: draws as {}.\n", char_text(*drawn_as));
  return done(fmt::format("{}Size {} (pen {}): advance {} px.\n{}", reply, size,
                          font->pen_width(size), picture->advance, rows));
}

CommandSpec font_glyph_command() {
  return {.name = "font.glyph",
          .description =
              "Show a character's glyph in the text workspace and select its line: its lines with "
              "their numbers, and its pixels at --size (default 1) as rows of # and ., the row "
              "standing on the baseline marked +, the advance |.",
          .params = {string_param("char", "The character, or U+XXXX.").as_required(),
                     number_param("size", "1 to 32 (default 1).")},
          .handler = font_glyph};
}

// Keeps a label in the reply from being followed by nothing when the list is empty.
std::string joined_or_none(const std::vector<std::string>& entries, std::string_view separator) {
  return entries.empty() ? "none" : optext::join(entries, separator);
}

CommandReply font_list(App& app, Host& host, const CommandArgs&) {
  const std::optional<txops::Font>& font = settled_font(app, host);
  if (!font) return fail("{}", no_font_message);
  std::vector<std::string> glyphs, aliases, parts, missing;
  for (const auto& [character, glyph] : font->glyphs) {
    // A glyph is taken as either an Alias or a DrawnGlyph. The std::get below throws on anything
    // else, so a further alternative in the variant needs its own branch here.
    if (const auto* alias = std::get_if<txops::Alias>(&glyph)) {
      aliases.push_back(fmt::format("{}={}", char_text(character), char_text(alias->target)));
    } else {
      glyphs.push_back(
          fmt::format("{}:{}", char_text(character), std::get<txops::DrawnGlyph>(glyph).advance));
    }
  }
  for (const auto& [name, part] : font->parts) {
    parts.push_back(fmt::format("{} {}×{}", name, part.w, part.h));
  }
  for (const char32_t character : missing_chars(font)) missing.push_back(char_text(character));
  // Aliases and parts say "none" when empty; glyphs and missing characters have their count in
  // front, so an empty list shows as 0.
  return done(
      fmt::format("{} glyphs (char:advance): {}\n{} aliases: {}\nParts: {}\nKerning pairs: "
                  "{}\nMissing ({}): {}",
                  glyphs.size(), optext::join(glyphs, " "), aliases.size(),
                  joined_or_none(aliases, " "), joined_or_none(parts, ", "), font->kerning.size(),
                  missing.size(), optext::join(missing, " ")));
}

CommandSpec font_list_command() {
  return {.name = "font.list",
          .description =
              "The font's characters (aliases with what they draw as), its parts, its kerning "
              "pairs, and the characters of ASCII and Latin-1 it has no glyph for.",
          .handler = font_list};
}

// Stores the text before looking at the font, so the specimen is set even when there is no font or
// some characters have no glyph; the reply only mentions them.
CommandReply font_specimen(App& app, Host& host, const CommandArgs& args) {
  std::string& specimen = app.text.view.specimen;
  specimen = args.string("text").value_or("");
  // Line feeds become spaces, so "AB\nCD" is set as the single line "AB CD".
  std::ranges::replace(specimen, '\n', ' ');

  const std::optional<txops::Font>& font = settled_font(app, host);
  std::u32string missing = optext::decode_utf8(specimen);
  // Drops what the font can draw, leaving the characters to report: "Aé" in a font that draws only
  // A leaves é. Without a font everything is dropped, so the reply doesn't list the whole text as
  // missing.
  std::erase_if(missing, [&](char32_t character) { return !font || font->drawn(character); });
  std::string reply = fmt::format("The specimen sets \"{}\".", specimen);
  if (!missing.empty()) {
    reply += fmt::format(" The font has no glyph for {}.", quoted_characters(missing));
  }
  return done(std::move(reply));
}

CommandSpec font_specimen_command() {
  return {.name = "font.specimen",
          .description =
              "Set the text the text workspace's specimen shows at sizes 1 to 4 (and "
              "capture.canvas sets by default).",
          .params = {string_param("text", "The test text.").as_required().as_rest()},
          .handler = font_specimen};
}

}  // namespace

std::vector<CommandSpec> font_commands() {
  return {font_glyph_command(), font_list_command(), font_specimen_command()};
}

}  // namespace quorvane
