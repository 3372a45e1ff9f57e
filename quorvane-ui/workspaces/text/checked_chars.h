// The characters that a font is expected to have.
#pragma once

#include <txops/font.h>

#include <optional>
#include <string>

namespace quorvane {

// The printable characters of ASCII and Latin-1, in the order in which a font is best drawn.
std::u32string checked_chars();

// Those of them that the font cannot draw: all, when there is no font.
std::u32string missing_chars(const std::optional<txops::Font>& font);

}  // namespace quorvane
