// Which glyph or part the text workspace shows.
#pragma once

#include <optional>

#include "workspaces/text/workspace.h"

namespace quorvane {

// The definition around the selection, which is then remembered; else the one remembered; else a
// glyph that is likely to be worth a look. None when the font has no glyphs.
std::optional<GlyphShown> glyph_shown(TextWorkspace& text);

// Shows a glyph and selects its line, or nothing when it comes from the base font.
void show_character(TextWorkspace& text, char32_t character);

}  // namespace quorvane
