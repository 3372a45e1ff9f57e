// A tracker pattern as a grid of cells, read from its lines and written back into them.
#pragma once

#include <sxops/document.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

struct CellPosition {
  std::uint32_t row = 0;
  std::size_t channel = 0;

  bool operator==(const CellPosition&) const = default;
};

struct RowLine {
  std::size_t line = 0;
  const sxops::op::Row* op = nullptr;
};

// The lines as written, also those that do not compile. It points into them, so it lasts until they
// change.
struct PatternGrid {
  std::string name{};
  std::uint32_t rows = 0;                 // As declared.
  std::vector<RowLine> row_lines{};       // By row number.
  std::vector<std::string> play_names{};  // What follows each `play`.
  std::size_t channels = 0;               // The cells of the widest row.
  std::optional<std::size_t> closing_line{};

  // The first line with that row number, or null.
  const RowLine* row_line(std::uint32_t row) const;
  // Null where nothing is written.
  const sxops::Cell* cell(CellPosition position) const;
};

// None unless the line is a `pattern`, on or off.
std::optional<PatternGrid> pattern_grid(const sxops::Document& lines, std::size_t pattern_line);

// The instrument named by the nearest note above, in that channel.
std::optional<std::string> instrument_above(const PatternGrid& grid, CellPosition position);

// False for a note whose instrument is named like a volume, such as `v1`.
bool reads_back(const sxops::Cell& cell);

// Grows the pattern and adds, rewrites or removes the row's line as needed. Gives the line that
// now holds the row; none when no line does, or when no row could hold the cell.
std::optional<std::size_t> write_tracker_cell(sxops::Document& lines, std::size_t pattern_line,
                                              CellPosition position, const sxops::Cell& cell);

}  // namespace quorvane
