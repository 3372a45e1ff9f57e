// Reads one op, pitch or tracker cell. What needs other lines is judged by `compile`.
#pragma once

#include <optext/result.h>
#include <optext/words.h>
#include <sxops/op.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sxops {

using optext::Result;

// The words of one line. A value outside its range is refused or clamped, as docs/sxop.md lists.
Result<Op> parse_op(optext::Words words);

// "C4", "f#3", "Bb2" or "C-4", from C0 to G9, as a MIDI note number.
std::optional<std::uint8_t> parse_note(std::string_view word);

// A note name, or hertz above 0 and up to 100000.
std::optional<Pitch> parse_pitch(std::string_view word);

// One cell, such as "C4 kick v60", "off" or ".".
Result<Cell> parse_cell(std::string_view text);

// Cells with `|` between them.
Result<std::vector<Cell>> parse_row(std::string_view text);

}  // namespace sxops
