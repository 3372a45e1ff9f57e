// A stroke font as a TrueType file.
//
// Every stroke is drawn once with a pen of the given width and the ink is outlined; the pen table
// and `at` blocks play no part. The em is the font's line, so text set at line × k pixels an em
// lines up with the font drawn at size k.
#pragma once

#include <optext/bytes.h>
#include <optext/result.h>
#include <txops/font.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace txops::ttf {

// The pen's range, in cells.
inline constexpr double min_pen = 0.05;
inline constexpr double max_pen = 3.0;

inline constexpr std::string_view default_family = "TXOP";
inline constexpr std::string_view default_version = "1.000";

// A text that is absent or blank takes its default.
struct Options {
  std::optional<double> pen;                // In cells; `default_pen` when absent.
  std::optional<std::set<char32_t>> chars;  // Only these; the glyphs that they use come along.
  std::optional<std::string> family;
  std::optional<std::string> notice;  // Of copyright; none by default.
  std::optional<std::string> version;
  bool square_pen = false;  // Square dots, cut ends and sharp joins.
};

struct TtfExport {
  optext::Bytes bytes;
  std::vector<std::string> warnings;
  std::size_t glyph_count = 0;  // The missing-character box and shared parts included.
  double pen = 0;
  uint32_t units_per_cell = 0;
  uint16_t units_per_em = 0;
};

// The weight of the largest size in the font's pen table, in cells.
double default_pen(const Font& font);

// The same font and options always give the same bytes. Fails on a pen out of range, and on
// anything too large for the format's fields.
optext::Result<TtfExport> export_font(const Font& font, const Options& options = {});

}  // namespace txops::ttf
