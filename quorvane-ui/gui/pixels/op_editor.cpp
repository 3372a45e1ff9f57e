/*
 * Edits a copy of the selected line's op and writes it back to the document once per call, if a
 * widget reported a change. The editors work on that copy and answer whether they changed it; the
 * number fields come from the op itself, and the colour editor is picked by the op's type. The
 * answers are combined so that later widgets still run after an earlier one has changed, since a
 * widget that is skipped isn't drawn in that frame.
 */
#include "gui/pixels/op_editor.h"

#include <fmt/format.h>

#include "gui/pixels/palette_panel.h"
#include "gui/widgets/widgets.h"
#include "workspaces/pixels/groups.h"

namespace quorvane {
namespace {

constexpr std::size_t fields_across = 2;
// Has to match the height of a laid-out row, as both the visible range and the scroll height are
// computed from it.
constexpr float row_pitch = ui::theme::control_height + ui::theme::spacing.y;
constexpr double drag_speed = 0.15;
constexpr float least_value_width = 40;
constexpr float usual_value_width = 64;
// A pencil stroke has a row for every pixel, which would push the palette out of sight.
constexpr std::size_t most_rows_shown = 8;

bool number_field(const pxops::NumberField& field, float name_width, float value_width) {
  const ui::Rect name = ui::allocate({name_width, ui::theme::control_height});
  ui::paint::text({name.right, name.centre().y}, ui::anchor::right_centre, field.name,
                  ui::style::weak_monospace);
  return ui::drag_value(field.name, *field.value,
                        {.speed = drag_speed,
                         .min = static_cast<double>(field.least),
                         .max = static_cast<double>(field.most),
                         .width = value_width})
      .changed;
}

// Only the rows in view are laid out.
bool number_rows(std::span<const pxops::NumberField> fields, std::size_t row_count) {
  // The caller must pass at least one field, because the result is dereferenced. In a monospace
  // style the name with the most characters is also the widest, so one measurement is enough.
  const auto longest =
      std::ranges::max_element(fields, {}, [](const auto& field) { return field.name.size(); });
  const float name_width = ui::text_size(longest->name, ui::style::weak_monospace).x;
  const float room = ui::available_width() / fields_across - name_width - 2 * ui::theme::spacing.x;
  const float value_width = std::clamp(room, least_value_width, usual_value_width);

  bool changed = false;
  const ui::VisibleRows rows(row_count, row_pitch);
  for (const std::size_t row : rows.range()) {
    const ui::Id id(row);
    const ui::Row across;
    // With five fields, row 2 starts at index 4 and take yields the one field left.
    for (const auto& field :
         fields.subspan(row * fields_across) | std::views::take(fields_across)) {
      changed |= number_field(field, name_width, value_width);
    }
  }
  return changed;
}

bool number_editors(pxops::Op& op) {
  // The fields point into `op`, so the rows write their values straight to it.
  const std::vector<pxops::NumberField> fields = op.number_fields();
  // Rounds up: five fields need (5 + 2 - 1) / 2 = 3 rows.
  const std::size_t row_count = (fields.size() + fields_across - 1) / fields_across;
  if (row_count == 0) return false;
  if (row_count <= most_rows_shown) return number_rows(fields, row_count);
  const ui::ScrollArea scroll("numbers", {.max_height = most_rows_shown * row_pitch});
  return number_rows(fields, row_count);
}

bool pal_editor(pxops::PalOp& pal) {
  ui::Colour colour = pxops::colour_bytes(pal.colour);
  if (!ui::colour_edit("colour", colour)) return false;
  pal.colour = pxops::packed_colour(colour);
  return true;
}

bool pattern_editor(pxops::Pattern& pattern, const pxops::Render& render) {
  const ui::Row row(ui::Wrap::yes);
  // The first result is kept in a variable and the second call stands before ||, so both combos
  // are drawn even when one has changed.
  const bool changed = palette_combo("pattern a", render, pattern.a);
  return palette_combo("pattern b", render, pattern.b) || changed;
}

bool ramp_editor(pxops::Ramp& ramp, const pxops::Render& render) {
  bool changed = false;
  {
    const ui::Row row(ui::Wrap::yes);
    for (pxops::ColourRef& colour : ramp.colours) changed |= palette_combo("ramp", render, colour);
  }
  return ui::checkbox("Stepped (bands, not dithered)", ramp.stepped) || changed;
}

bool colour_editors(pxops::Op& op, const pxops::Render& render) {
  if (auto* pal = op.as<pxops::PalOp>()) return pal_editor(*pal);
  if (auto* color = op.as<pxops::ColorOp>()) return palette_combo("color", render, color->colour);
  // A fill without a pattern has nothing to edit, so the test comes before the dereference.
  if (auto* fill = op.as<pxops::PatternOp>())
    return fill->pattern && pattern_editor(*fill->pattern, render);
  if (auto* fill = op.as<pxops::GradientOp>())
    return fill->gradient && ramp_editor(fill->ramp, render);
  if (auto* fill = op.as<pxops::NoiseOp>()) return fill->noise && ramp_editor(fill->ramp, render);
  return false;
}

void group_notes(PixelsDocument& document, const pxops::Op& op) {
  if (const auto* group = op.as<pxops::GroupOp>()) {
    const std::size_t count = placement_count(document.lines(), group->name);
    ui::label(fmt::format("Placed {} time{}. Its lines draw into the group, shown on its own.",
                          count, count == 1 ? "" : "s"),
              ui::style::weak);
  } else if (const auto* place = op.as<pxops::PlaceOp>()) {
    const std::optional<std::size_t> line = group_line(document.lines(), place->name);
    if (line && ui::link("Edit group " + place->name)) document.set_selection(line);
  }
}

}  // namespace

void pixel_op_editor(PixelsDocument& document) {
  const std::optional<std::size_t> line = document.selection();
  if (!line || !document.line(*line).op()) return;
  // Ties the widgets to the line, so a drag doesn't carry over to another op's field of the same
  // name.
  const ui::Id id(*line);
  pxops::Op op = *document.line(*line).op();
  bool changed = number_editors(op);
  changed |= colour_editors(op, document.result());
  // The gesture names the fields and the line, so that the many small changes of one drag can join
  // into one undo step.
  if (changed) document.set_line_op(*line, op, Gesture{"op fields", *line});
  group_notes(document, op);
}

}  // namespace quorvane
