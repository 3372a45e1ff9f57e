/*
 * Fills an inspector grid cell by cell, a name and then its editor, and adds what each editor did
 * to one running `Edit`, which the form's owner reads after the last field.
 */
#include "gui/widgets/fields.h"

#include "gui/widgets/menus.h"

namespace quorvane::ui {

void FieldGrid::name(std::string_view text, std::string_view hover_text) {
  label(text, names_);
  tooltip(hover_text);
}

Edit FieldGrid::colour(std::string_view text, Colour& value) {
  name(text);
  const Row row;
  const Edit edit = colour_edit(text, value);
  label(optext::colour_text(value), style::weak_monospace);
  return note(edit);
}

Edit FieldGrid::choice_of_index(std::string_view text, std::span<const std::string_view> words,
                                std::size_t& index, float width) {
  name(text);
  const std::optional<std::size_t> picked = ui::choice(text, words, index, width);
  // Without a pick `index` keeps its value, so the caller can cast it back to its own type either
  // way.
  index = picked.value_or(index);
  return note({.changed = picked.has_value()});
}

Edit FieldGrid::flag(std::string_view text, bool& value) {
  name(text);
  return note({.changed = checkbox("", value)});
}

Edit FieldGrid::note(const Edit& edit) {
  edit_ |= edit;
  return edit;
}

void figure_table(std::string_view id, std::span<const Figure> figures) {
  const Grid grid(id, 2, {12, 2}, RowHeight::text);
  for (const Figure& figure : figures) {
    label(figure.name, style::weak);
    // A tooltip belongs to the widget just drawn, so both cells need it.
    tooltip(figure.tooltip);
    label(figure.value, style::monospace);
    tooltip(figure.tooltip);
  }
}

}  // namespace quorvane::ui
