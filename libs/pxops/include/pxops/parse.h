// From words to operations. A failure is one sentence that quotes the word at fault.
#pragma once

#include <optext/result.h>
#include <optext/words.h>
#include <pxops/op.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace pxops {

using optext::Result;

// The words of one line, keyword first. Only the line itself is checked: whether its colours and
// groups exist is found out by rendering.
Result<Op> parse_op(optext::Words words);

// A palette name, or an index from 0 to 255.
Result<ColourRef> parse_colour_ref(std::string_view word);

// #RGB, #RGBA, #RRGGBB or #RRGGBBAA as red | green << 8 | blue << 16 | alpha << 24, and back.
Result<uint32_t> parse_hex_colour(std::string_view word);
std::string hex_colour_text(uint32_t colour);

Result<Mask> parse_mask(std::string_view word);

// Colours and then an optional `stepped` or `smooth`. `keyword` begins the messages.
Result<Ramp> parse_ramp(std::string_view keyword, optext::Words words);

// Applies `flipx`, `flipy`, `rot90`, `rot180` or `rot270`; false for any other word.
bool parse_transform_word(std::string_view word, Transform& transform);

}  // namespace pxops
