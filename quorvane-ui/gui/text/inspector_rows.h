// Rows of the text inspector that tell of one glyph, and the TrueType pen.
#pragma once

#include <txops/font.h>
#include <txops/op.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "documents/history.h"
#include "workspaces/text/workspace.h"

namespace quorvane {

// Edits of one line that join one undo step while a value is held. The frame ends it once the
// pointer is up; any other edit, an undo, a redo or a load ends it too.
inline Gesture inspector_gesture(std::size_t line) { return {"text inspector", line}; }

// Its character, its code point, and a link to what it is an alias of.
void glyph_title_row(TextWorkspace& text, char32_t character, std::optional<char32_t> alias_end);

// The advance of the glyph line at `line`.
void advance_row(TextDocument& document, std::size_t line, const txops::op::Glyph& glyph);

// The glyph at sizes 1 to 4; a click shows that size in the glyph view.
void size_previews_row(const txops::Font& font, char32_t character, std::uint32_t& view_size);

// A weak label and a link for each character, which shows it.
void character_links(TextWorkspace& text, std::string_view label,
                     std::span<const char32_t> characters);

// The pen width of a TrueType export, which the view keeps; none is the pen table's limit.
void ttf_pen_row(std::optional<double>& pen, double default_pen);

}  // namespace quorvane
