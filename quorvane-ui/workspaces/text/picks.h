// What the menus and views of the text workspace add to a font, and where each thing goes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "host/console_log.h"
#include "workspaces/text/workspace.h"

namespace quorvane {

namespace text_pick {

// An op line for the glyph or part being drawn.
struct Template {
  std::string text;
};

struct NewGlyph {
  std::optional<char32_t> character{};  // By default, the first that the font lacks.
};

// The first character that the font lacks, drawn as the glyph shown.
struct Alias {};

struct NewPart {};

// An `at` block in the glyph shown.
struct AtSize {
  std::uint32_t size = 2;
};

struct KernPair {};

struct Note {};

}  // namespace text_pick

using TextPick =
    std::variant<text_pick::Template, text_pick::NewGlyph, text_pick::Alias, text_pick::NewPart,
                 text_pick::AtSize, text_pick::KernPair, text_pick::Note>;

// Adds the lines as one undo step and selects the one that the next addition will follow. A pick
// that cannot be carried out changes nothing and logs a hint.
void apply_text_pick(TextWorkspace& text, ConsoleLog& log, const TextPick& pick);

}  // namespace quorvane
