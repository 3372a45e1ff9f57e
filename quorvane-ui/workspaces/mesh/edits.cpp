/*
 * Turns menu and inspector actions into changes of the mesh document's lines. The template
 * functions only build text; the adding functions insert lines and then move the selection, so
 * that repeated additions follow one another. Searches for groups and rings go over the parsed
 * lines, not the built mesh, so they also work on what builds nothing yet.
 */
#include "workspaces/mesh/edits.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "workspaces/mesh/materials.h"

namespace quorvane {
namespace {

constexpr float ring_step = 0.25f;
constexpr std::string_view first_ring = "ring 0 0.25";

void settle_default(mxops::ParamOp& op) {
  op.default_value = mxops::Param{.step = op.step, .range = op.range}.clamp(op.default_value);
}

// The last ring of the block that opens at `opener`, not counting those of blocks inside it, or
// else `opener`.
std::size_t last_ring(const mxops::Document& document, std::size_t opener) {
  std::size_t last = opener;
  optext::Depth depth;
  for (std::size_t i = opener; i < document.lines.size(); ++i) {
    const mxops::Line& line = document.lines[i];
    if (depth.step(line.nesting()) == 1 && line.op_as<mxops::Ring>()) last = i;
    if (depth.open() == 0) break;
  }
  return last;
}

}  // namespace

void add_mesh_op(MeshDocument& document, std::string_view text) {
  const std::size_t first = document.insertion_line();
  const std::size_t last = first + static_cast<std::size_t>(std::ranges::count(text, '\n'));
  document.insert_lines(first, text);
  document.set_selection(last > first && text.ends_with('}') ? last - 1 : last);
}

std::string new_group_template(const MeshDocument& document) {
  std::string name = "part";
  // With "part" and "part2" taken, the loop stops at "part3".
  for (std::size_t number = 2; find_group_line(document.lines(), name); ++number) {
    name = fmt::format("part{}", number);
  }
  // Doubled braces are how fmt writes single ones.
  return fmt::format("group {} {{\n}}", name);
}

std::string new_material_template(const MeshDocument& document) {
  return fmt::format("mat {0} {1}\nmaterial {0}", new_material_name(document),
                     optext::colour_text(new_material_colour));
}

void set_mesh_op(MeshDocument& document, std::size_t line, mxops::Op op,
                 std::optional<Gesture> drag) {
  const mxops::Line& old = document.line(line);
  if (!old.op() || mxops::uses_params(old)) return;
  if (auto* param = op.as<mxops::ParamOp>()) settle_default(*param);
  // The op is written out and parsed again, so what is compared and stored is what the text really
  // says.
  const mxops::Line read_back = mxops::parse_line(op.fmt());
  if (!read_back.op() || (drag && *read_back.op() == *old.op())) return;
  document.set_line_op(line, *read_back.op(), std::move(drag));
}

void add_ring(MeshDocument& document, std::size_t line) {
  const std::size_t anchor = last_ring(document.lines(), line);
  std::string text(first_ring);
  // The new text is made before the insertion, which may move the lines that `ring` points into. A
  // ring at 0.5 gives one at 0.75; only its size and depth carry over.
  if (const auto* ring = document.line(anchor).op_as<mxops::Ring>()) {
    text = mxops::Op(mxops::Ring{ring->y + ring_step, ring->size, ring->depth}).fmt();
  }
  document.insert_lines(anchor + 1, text);
  document.set_selection(anchor + 1);
}

PlaceCounts place_counts(const mxops::Document& document) {
  PlaceCounts counts;
  for (const mxops::Line& line : document.lines) {
    const auto* place = line.op_as<mxops::Place>();
    // A name with no live `place` line gets no entry at all, so look it up with find, not at.
    if (place && !line.off) ++counts[place->name];
  }
  return counts;
}

std::optional<std::size_t> find_group_line(const mxops::Document& document, std::string_view name) {
  for (std::size_t i = 0; i < document.lines.size(); ++i) {
    const auto* group = document.lines[i].op_as<mxops::GroupOp>();
    if (group && group->name == name) return i;
  }
  return std::nullopt;
}

}  // namespace quorvane
