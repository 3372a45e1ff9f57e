// The inspector's editor of the selected line's op.
#include <fmt/format.h>

#include "gui/mesh/sections.h"
#include "gui/widgets/widgets.h"
#include "workspaces/mesh/edits.h"

namespace quorvane {
namespace {

// Looked up with `index_of(axis)`, so the order must be that of the axis words.
constexpr std::array<std::string_view, mxops::axis_words.size()> axis_help = {
    "Lying along X: angle 0 at the front, 90 up",
    "Standing: angle 0 at +X, 90 at the front",
    "Lying along Z: angle 0 at the left, 90 up",
};

// Null unless the op is a shape of that kind.
template <class Kind>
Kind* shape_as(mxops::Op& op) {
  // Takes two steps, from the op to a shape and from the shape to its kind. The result points into
  // `op`, so writing through it edits the caller's op, and it must not outlive that op.
  auto* shape = op.as<mxops::Shape>();
  return shape ? std::get_if<Kind>(&shape->kind) : nullptr;
}

// A cone is left out on purpose of the layout: it has only a base to close, and gets the checkbox
// of `base_cap_choice` instead.
mxops::Caps* both_caps_of(mxops::Op& op) {
  if (auto* cylinder = shape_as<mxops::Cylinder>(op)) return &cylinder->caps;
  if (auto* lathe = op.as<mxops::Lathe>()) return &lathe->caps;
  return nullptr;
}

mxops::Axis* axis_of(mxops::Op& op) {
  if (auto* cylinder = shape_as<mxops::Cylinder>(op)) return &cylinder->axis;
  if (auto* cone = shape_as<mxops::Cone>(op)) return &cone->axis;
  if (auto* torus = shape_as<mxops::Torus>(op)) return &torus->axis;
  if (auto* lathe = op.as<mxops::Lathe>()) return &lathe->axis;
  return nullptr;
}

// The fields point into `op`, so a drag changes the caller's copy in place. Nothing is returned,
// because the grid records the edit and `op_fields` asks it afterwards. Counts bring their own
// limits, while plain numbers get none here.
void number_rows(ui::FieldGrid& fields, mxops::Op& op) {
  for (const mxops::NumberField& field : op.number_fields()) {
    fields.number(field.label, *field.value, {.speed = 0.01, .width = field_width});
  }
  for (const mxops::CountField& field : op.count_fields()) {
    fields.number(field.label, *field.value,
                  {.speed = 0.1,
                   .min = static_cast<double>(field.least),
                   .max = static_cast<double>(field.greatest),
                   .width = field_width});
  }
}

bool base_cap_choice(mxops::Caps& caps) {
  // Any value other than `none` shows as closed. The value is rewritten only on a click, so merely
  // drawing the checkbox never changes the line.
  bool closed = caps != mxops::Caps::none;
  if (!ui::checkbox("base cap", closed, "Close the cone's base; off, it is open underneath")) {
    return false;
  }
  caps = closed ? mxops::Caps::both : mxops::Caps::none;
  return true;
}

bool axis_choice(mxops::Axis& axis) {
  // The buttons compare with the axis as it was before the row, so exactly one shows as selected
  // even in the frame of a click. Clicking the current axis reports no change.
  const mxops::Axis before = axis;
  const ui::Row row(ui::Wrap::no, {4, 0});
  for (const mxops::Axis each : {mxops::Axis::x, mxops::Axis::y, mxops::Axis::z}) {
    // Three buttons and two gaps of 4 fill the field: (110 − 8) / 3 = 34 each, and 3 × 34 + 8 =
    // 110.
    const ui::ButtonOptions options{.tooltip = axis_help[mxops::index_of(each)],
                                    .selected = each == before,
                                    .width = (field_width - 8) / 3};
    if (ui::button(mxops::word(each), options)) axis = each;
  }
  return axis != before;
}

bool material_choice(std::string& name, std::span<const mxops::Material> materials) {
  bool picked = false;
  // The caption is the name in the op, which shows even if the build has no material of that name.
  // The list offers only those that the build has.
  if (const ui::Menu menu = ui::combo("material", name)) {
    for (const mxops::Material& material : materials) {
      if (!ui::menu_item(material.name, {.selected = material.name == name})) continue;
      name = material.name;
      picked = true;
    }
  }
  return picked;
}

// True when a choice was made, which writes the line even if it is the choice that it has.
bool choice_rows(ui::FieldGrid& fields, mxops::Op& op, const mxops::Build& build) {
  bool chosen = false;
  if (auto* mat = op.as<mxops::Mat>()) {
    fields.name("");
    chosen |= cull_choice(mat->cull, field_width);
  }
  if (auto* cone = shape_as<mxops::Cone>(op)) {
    fields.name("");
    chosen |= base_cap_choice(cone->caps);
  }
  if (mxops::Caps* caps = both_caps_of(op)) {
    chosen |= fields.choice("caps", mxops::caps_words, *caps).changed;
  }
  if (mxops::Axis* axis = axis_of(op)) {
    fields.name("axis");
    chosen |= axis_choice(*axis);
  }
  if (auto* use = op.as<mxops::UseMaterial>()) {
    fields.name("material");
    chosen |= material_choice(use->name, build.materials);
  }
  return chosen;
}

// The op comes by value, and the widgets edit this copy. The document changes only through
// `set_mesh_op` at the end, at most once a frame.
void op_fields(MeshDocument& document, std::size_t line, mxops::Op op) {
  const bool uses_params = mxops::uses_params(document.line(line));
  if (uses_params) {
    ui::label(
        "Its numbers come from parameters ($name): edit them in its text, or the parameters above.",
        ui::style::weak);
  }
  // Writing the op back would turn the line's `$` words into plain numbers.
  const ui::Disabled disabled(uses_params);
  ui::FieldGrid fields("op");
  // The number rows are left out for a line with `$` words, as the label sends the user elsewhere
  // for them. The choices and colours are still drawn, but disabled.
  if (!uses_params) number_rows(fields, op);
  const bool chosen = choice_rows(fields, op, document.result());
  for (const mxops::ColourField& field : op.colour_fields())
    fields.colour(field.label, *field.value);

  // A choice goes first and is written without a gesture. Since all the widgets changed the same
  // copy, this one write also carries any number edited in the same frame.
  if (chosen) {
    set_mesh_op(document, line, op);
  } else if (fields.edit()) {
    set_mesh_op(document, line, op, Gesture{"op fields", line});
  }
}

void counts_note(const MeshDocument& document, std::size_t line) {
  const auto& counts = document.result().counts;
  // The counts can be shorter than the document, and an entry can be empty, so both are checked
  // before the line is looked up.
  if (line >= counts.size() || !counts[line]) return;
  ui::label(
      fmt::format("After this line: {} corners, {} faces{}.", counts[line]->vertices,
                  counts[line]->faces, document.lines().group_of(line) ? " in its group" : ""),
      ui::style::weak);
}

void op_actions(MeshDocument& document, std::size_t line, const mxops::Op& op) {
  if (op.is<mxops::Lathe>() || op.is<mxops::Ring>()) {
    if (ui::button("Add a ring",
                   {.tooltip = "A ring after this one (or after the last), a step above it"})) {
      add_ring(document, line);
    }
  } else if (const auto* group = op.as<mxops::GroupOp>()) {
    const std::size_t times = place_counts(document.lines())[group->name];
    ui::label(fmt::format("Placed {} time{}. Its lines build into the group, shown on its own.",
                          times, times == 1 ? "" : "s"),
              ui::style::weak);
  } else if (const auto* place = op.as<mxops::Place>()) {
    // A `place` may name a group that no line opens; the link is then left out.
    const std::optional<std::size_t> opener = find_group_line(document.lines(), place->name);
    if (opener && ui::link("Edit group " + place->name)) document.set_selection(opener);
  }
}

}  // namespace

void op_section(MeshDocument& document, std::size_t line) {
  if (!document.line(line).op()) return;
  // A copy, because `op_fields` may rewrite the line that it came from. `op_actions` therefore
  // sees the op as it was when the section began.
  const mxops::Op op = *document.line(line).op();
  // Keeps the widget state of one line apart from that of the next line selected.
  const ui::Id id(line);
  op_fields(document, line, op);
  counts_note(document, line);
  op_actions(document, line, op);
}

}  // namespace quorvane
