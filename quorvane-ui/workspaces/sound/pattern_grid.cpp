/*
 * Reads the lines after a `pattern` line into a grid sorted by row number, and writes one cell
 * back by rewriting, inserting or erasing a row line. The row lookups are binary searches that
 * rely on that order. The grid holds pointers to the rows in the document, so write_tracker_cell
 * reads its own grid from the lines it is about to change, and copies a row before altering it.
 */
#include "workspaces/sound/pattern_grid.h"

#include <algorithm>
#include <ranges>
#include <string_view>
#include <utility>

namespace quorvane {
namespace {

std::uint32_t row_number(const RowLine& line) { return line.op->row; }

// Only the note counts: a cell with an empty note is empty even if it names an instrument.
bool is_empty(const sxops::Cell& cell) { return cell.note.kind == sxops::CellKind::Empty; }

std::string play_name(std::string_view line) {
  constexpr std::string_view keyword = "play ";
  line = optext::trim(line);
  while (line.starts_with(keyword)) line.remove_prefix(keyword.size());
  return std::string(line);
}

// A row line never ends in an empty cell.
void put_cell(std::vector<sxops::Cell>& cells, std::size_t channel, const sxops::Cell& cell) {
  // Channels skipped over are filled with default cells. An empty cell past the end is added here
  // and trimmed again below, so clearing there leaves the row as it was.
  if (channel >= cells.size()) cells.resize(channel + 1);
  cells[channel] = cell;
  while (!cells.empty() && is_empty(cells.back())) cells.pop_back();
}

std::size_t line_for_new_row(const PatternGrid& grid, std::uint32_t row, std::size_t line_count) {
  // With rows 0, 4 and 8 written, row 6 goes in front of the line of row 8. A row after all others
  // goes before the closing line, or to the end of the lines if the pattern is never closed.
  const auto later = std::ranges::upper_bound(grid.row_lines, row, {}, row_number);
  return later != grid.row_lines.end() ? later->line : grid.closing_line.value_or(line_count);
}

}  // namespace

const RowLine* PatternGrid::row_line(std::uint32_t row) const {
  const auto found = std::ranges::lower_bound(row_lines, row, {}, row_number);
  return found != row_lines.end() && row_number(*found) == row ? &*found : nullptr;
}

const sxops::Cell* PatternGrid::cell(CellPosition position) const {
  const RowLine* line = row_line(position.row);
  if (!line || position.channel >= line->op->cells.size()) return nullptr;
  return &line->op->cells[position.channel];
}

std::optional<PatternGrid> pattern_grid(const sxops::Document& lines, std::size_t pattern_line) {
  if (pattern_line >= lines.lines.size()) return std::nullopt;
  const auto* pattern = lines.lines[pattern_line].op_as<sxops::op::Pattern>();
  if (!pattern) return std::nullopt;

  PatternGrid grid{.name = pattern->name, .rows = pattern->rows};
  for (std::size_t i = pattern_line + 1; i < lines.lines.size() && !grid.closing_line; ++i) {
    const sxops::DocLine& line = lines.lines[i];
    // Tested before the off lines are skipped, so an `end` that is off still closes the pattern.
    if (line.op_as<sxops::op::End>()) grid.closing_line = i;
    if (line.off) continue;
    if (line.op_as<sxops::op::Play>()) grid.play_names.push_back(play_name(line.text));
    if (const auto* row = line.op_as<sxops::op::Row>()) {
      grid.channels = std::max(grid.channels, row->cells.size());
      grid.row_lines.push_back({i, row});
    }
  }
  // Must be stable: of several lines with the same row number, row_line has to find the first in
  // the document.
  std::ranges::stable_sort(grid.row_lines, {}, row_number);
  return grid;
}

std::optional<std::string> instrument_above(const PatternGrid& grid, CellPosition position) {
  for (const RowLine& line : grid.row_lines | std::views::reverse) {
    // Rows at or below the position do not count, so a rewritten note is compared with what comes
    // before it, not with itself.
    if (row_number(line) >= position.row || position.channel >= line.op->cells.size()) continue;
    if (const auto& instrument = line.op->cells[position.channel].instrument) return instrument;
  }
  return std::nullopt;
}

bool reads_back(const sxops::Cell& cell) { return sxops::parse_cell(cell.fmt()) == cell; }

std::optional<std::size_t> write_tracker_cell(sxops::Document& lines, std::size_t pattern_line,
                                              CellPosition position, const sxops::Cell& cell) {
  const std::optional<PatternGrid> grid = pattern_grid(lines, pattern_line);
  if (!grid || position.row >= sxops::max_rows || position.channel >= sxops::max_channels ||
      !reads_back(cell)) {
    return std::nullopt;
  }
  // Writing to row 70 of a pattern with 64 rows declares 71. Clearing a cell down there must not
  // grow the pattern.
  if (position.row >= grid->rows) {
    if (is_empty(cell)) return std::nullopt;
    lines.set_op(pattern_line, sxops::op::Pattern{grid->name, position.row + 1});
  }

  const RowLine* written = grid->row_line(position.row);
  sxops::op::Row row = written ? *written->op : sxops::op::Row{.row = position.row};
  put_cell(row.cells, position.channel, cell);
  // The trimming left no cells, so an existing line goes away. The caller notices that only by the
  // line count.
  if (row.cells.empty()) {
    if (written)
      lines.lines.erase(lines.lines.begin() + static_cast<std::ptrdiff_t>(written->line));
    return std::nullopt;
  }
  if (written) {
    lines.set_op(written->line, std::move(row));
    return written->line;
  }
  const std::size_t line = line_for_new_row(*grid, position.row, lines.lines.size());
  lines.insert(line, std::move(row));
  return line;
}

}  // namespace quorvane
