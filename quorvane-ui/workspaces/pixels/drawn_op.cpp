/*
 * Writes a drawn op into the document together with the setting lines around it. bracket_for
 * compares the tools with the settings in force at the insertion line and lists what must change
 * before the op and what must be put back after it. insert_drawn_op then writes it all in one
 * edit.
 */
#include "workspaces/pixels/drawn_op.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

using pxops::Op;

// The kinds from `clear` on draw, but for those that only give the document its structure.
bool draws(const Op& op) {
  // Compares places in the op's list of kinds, so the order of that list matters here.
  return op.index() >= Op(pxops::ClearOp{}).index() && !op.is<pxops::GroupOp>() &&
         !op.is<pxops::EndOp>() && !op.is<pxops::RegionOp>();
}

bool uses_pen(const Op& op) {
  if (const auto* rect = op.as<pxops::RectOp>()) return !rect->fill;
  if (const auto* ellipse = op.as<pxops::EllipseOp>()) return !ellipse->fill;
  return op.is<pxops::LineOp>() || op.is<pxops::PolyOp>();
}

// Whether an op from line `at` on reads a Setting before its block ends or sets it again.
template <class Setting>
bool is_relied_on(const pxops::Document& document, std::size_t at, bool (*reads)(const Op&)) {
  std::size_t depth = 0;
  for (const pxops::Line& line : std::span(document.lines).subspan(at)) {
    const Op* op = line.op();
    if (!op) continue;
    // Blocks are counted even on lines that are off. An `end` at depth 0 closes the block of the
    // insertion, and a setting reaches no further.
    if (op->is<pxops::GroupOp>()) ++depth;
    if (op->is<pxops::EndOp>() && depth-- == 0) return false;
    if (line.off) continue;
    // A setting inside a nested group doesn't end the search, as it holds only there.
    if (op->is<Setting>() && depth == 0) return false;
    if (reads(*op)) return true;
  }
  return false;
}

struct Bracket {
  std::vector<Op> before;
  std::vector<Op> after;
};

Bracket bracket_for(const Op& op, const PixelTools& tools, const pxops::Document& document,
                    std::size_t at) {
  Bracket bracket;
  if (const auto old = document.colour_at(at); old != tools.colour) {
    bracket.before.emplace_back(pxops::ColorOp{tools.colour});
    // Without an earlier colour there is nothing to put back.
    if (old && is_relied_on<pxops::ColorOp>(document, at, draws)) {
      bracket.after.emplace_back(pxops::ColorOp{*old});
    }
  }
  const std::int32_t thickness = std::clamp(tools.thickness, 1, pxops::max_thickness);
  // Filled shapes ignore the thickness, so they get no line for it.
  if (const std::int32_t old = document.thickness_at(at); uses_pen(op) && old != thickness) {
    bracket.before.emplace_back(pxops::ThicknessOp{thickness});
    if (is_relied_on<pxops::ThicknessOp>(document, at, uses_pen)) {
      bracket.after.emplace_back(pxops::ThicknessOp{old});
    }
  }
  return bracket;
}

}  // namespace

std::size_t insert_drawn_op(PixelsDocument& document, const PixelTools& tools, const Op& op,
                            std::optional<Gesture> gesture) {
  const std::size_t at = document.insertion_line();
  const Bracket bracket = bracket_for(op, tools, document.lines(), at);
  const auto change = [&](pxops::Document& lines) {
    std::size_t position = at;
    for (const Op& setting : bracket.before) lines.insert(position++, setting);
    lines.insert(position++, op);
    for (const Op& setting : bracket.after) lines.insert(position++, setting);
  };
  document.edit(change, std::move(gesture));
  const std::size_t line = at + bracket.before.size();
  document.set_selection(line);
  return line;
}

}  // namespace quorvane
