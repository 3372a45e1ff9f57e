// The texts of the fonts that the benchmarks draw, report and export.
#pragma once

#include <fmt/format.h>
#include <optext/utf8.h>

#include <string>
#include <string_view>

#include "growth.h"

namespace bench {

// The first lines of a font of everyday metrics.
inline constexpr std::string_view font_head =
    "txop 1\nmetrics line 10 baseline 8 cap 5 x 4 ascender 6 descender 2\n";

// The nth of a run of characters, below the surrogates for any count here.
inline std::string nth(int n) { return optext::encode_utf8(static_cast<char32_t>(0x4E00 + n)); }

// Parts p0 to p`doublings`: p0 holds `stroke`, and each after it places the one before twice.
inline std::string doubling_parts(int doublings, std::string_view stroke) {
  return fmt::format("part p0 1 1 {{\n{}\n}}\n", stroke) +
         repeated("part p{0} 1 1 {{\nplace p{1} 0 0\nplace p{1} 0 0\n}}\n", doublings);
}

}  // namespace bench
