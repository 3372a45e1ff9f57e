// A line of text set in a font, kerned, once for each of several sizes.
#pragma once

#include <pxops/image.h>
#include <txops/font.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/basics.h"

namespace quorvane {

inline constexpr std::array<std::uint32_t, 4> specimen_sizes{1, 2, 3, 4};
// Pixels round the image and between its lines.
inline constexpr std::int32_t specimen_margin = 3;
// The widest image that the panel asks for; longer texts are cut to what fits.
inline constexpr std::int64_t specimen_max_width = 16384;

struct SpecimenLetter {
  char32_t character = 0;
  std::int64_t x = 0;      // The pen's column.
  std::int32_t width = 0;  // The advance.
  bool drawn = false;      // Otherwise the font lacks it, and it shows as an empty box.
};

struct SpecimenLine {
  std::vector<SpecimenLetter> letters{};
  std::int32_t size = 1;
  std::int32_t top = 0;
  std::int32_t baseline_row = 0;  // The first row below the letters.
  std::int32_t height = 0;

  // The column after the last letter.
  std::int64_t end() const {
    return letters.empty() ? specimen_margin : letters.back().x + letters.back().width;
  }
};

struct Specimen {
  pxops::Image image;
  std::vector<SpecimenLine> lines;
};

// Line breaks in the text are skipped. With `max_width`, only the leading characters that fit are
// set. Fails when a glyph or the image is too large.
Result<Specimen> specimen_layout(const txops::Font& font, std::string_view text,
                                 std::span<const std::uint32_t> sizes = specimen_sizes,
                                 std::optional<std::int64_t> max_width = {});

}  // namespace quorvane
