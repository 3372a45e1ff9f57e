// The inspector's lists of parameters and of groups.
#include <fmt/format.h>

#include <cmath>

#include "gui/mesh/sections.h"
#include "gui/widgets/widgets.h"
#include "workspaces/mesh/edits.h"

namespace quorvane {
namespace {

constexpr int most_decimals = 3;
// Turns a param's step into a drag speed: a step of 0.5 gives 0.5 × 0.05 = 0.025.
constexpr double steps_per_point = 0.05;

// As many as it takes to write the step.
int decimals_of(double step) {
  // Multiplies by ten until the step is whole, within a tolerance that absorbs binary rounding.
  // 0.25 becomes 2.5, then 25, so it takes 2 decimals; a step of 1 takes none, and a finer step
  // stops at `most_decimals`.
  constexpr double tolerance = 0.0001;
  int decimals = 0;
  for (; decimals < most_decimals && std::abs(step - std::round(step)) > tolerance; step *= 10) {
    ++decimals;
  }
  return decimals;
}

ui::NumberOptions drag_options(const mxops::Param& param) {
  ui::NumberOptions options{
      .speed = 0.01,
      .decimals = most_decimals,
      .tooltip = "Its default: what the model is built with unless a game asks otherwise",
      .width = field_width};
  if (param.range) {
    options.min = param.range->min;
    options.max = param.range->max;
  }
  if (param.step) {
    options.speed = *param.step * steps_per_point;
    options.decimals = decimals_of(*param.step);
    options.keep_zeros = true;
  }
  return options;
}

void parameter_row(MeshDocument& document, const mxops::ParamDecl& param) {
  // Each row calls its number "default", so the id scope keeps the rows apart.
  const ui::Id id(param.name);
  if (ui::selectable("$" + param.name, document.selection() == param.line,
                     {.tooltip = "Select its param line", .style = ui::style::monospace})) {
    document.set_selection(param.line);
  }
  // Starts after the name, which stays clickable. A param line that has `$` words itself is
  // locked, because writing the op back would replace them with plain numbers.
  const ui::Disabled disabled(mxops::uses_params(document.line(param.line)));
  mxops::ParamOp op{param.name, param.default_value, param.range, param.step};
  if (ui::drag_value("default", op.default_value, drag_options(param))) {
    set_mesh_op(document, param.line, op, Gesture{"parameter", param.line});
  }
}

}  // namespace

void parameters_section(MeshDocument& document) {
  const std::vector<mxops::ParamDecl> params = document.lines().param_decls();
  if (params.empty()) return;
  ui::section_heading("Parameters");
  const ui::Grid grid("parameters", 2);
  for (const mxops::ParamDecl& param : params) parameter_row(document, param);
}

void groups_section(MeshDocument& document) {
  const std::vector<mxops::Group>& groups = document.result().groups;
  if (groups.empty()) return;
  ui::section_heading("Groups");
  PlaceCounts placed = place_counts(document.lines());
  const std::optional<std::size_t> selection = document.selection();
  // Selecting a line inside a group marks that group's row, since the comparison is with the
  // group's line and not with the selection itself.
  const auto current = selection ? document.lines().group_of(*selection) : std::nullopt;
  // Only the rows that `range()` yields are formatted. This counts on each row being one control
  // height plus the spacing tall, so a row of another height would need a new figure here.
  const ui::VisibleRows rows(groups.size(), ui::theme::control_height + ui::theme::spacing.y);
  for (const std::size_t row : rows.range()) {
    const mxops::Group& group = groups[row];
    const std::string text = fmt::format("{}  ·  {} faces  ·  placed {}×", group.name,
                                         group.mesh.faces.size(), placed[group.name]);
    if (ui::selectable(text, current == group.line)) document.set_selection(group.line);
  }
}

}  // namespace quorvane
