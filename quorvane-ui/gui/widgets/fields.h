// The forms of the inspectors: named fields in a grid, and tables of figures.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "gui/widgets/controls.h"
#include "gui/widgets/layout.h"
#include "gui/widgets/values.h"

namespace quorvane::ui {

// A grid of names and editors that gathers what the editors did:
//   FieldGrid fields("op");
//   for (auto& field : op.number_fields()) fields.number(field.name, *field.value, {.speed =
//   0.01}); if (fields.edit()) write(op);
class FieldGrid {
 public:
  explicit FieldGrid(std::string_view id, int fields_across = 1,
                     const TextStyle& names = style::weak_monospace, Vec2 gap = {8, 4})
      : grid_(id, 2 * fields_across, gap), names_(names) {}

  // Starts a field whose editor the caller draws next.
  void name(std::string_view text, std::string_view hover_text = {});

  template <typename T>
  Edit number(std::string_view text, T& value, const NumberOptions& options = {}) {
    name(text, options.tooltip);
    return note(drag_value(text, value, options));
  }
  Edit colour(std::string_view text, Colour& value);
  // Picking the current word counts as a change. A `width` of 0 fits the words.
  template <typename T>
  Edit choice(std::string_view text, std::span<const std::string_view> words, T& value,
              float width = 0) {
    auto index = static_cast<std::size_t>(value);
    const Edit edit = choice_of_index(text, words, index, width);
    value = static_cast<T>(index);
    return edit;
  }
  Edit flag(std::string_view text, bool& value);

  const Edit& edit() const { return edit_; }

 private:
  Edit choice_of_index(std::string_view text, std::span<const std::string_view> words,
                       std::size_t& index, float width);
  Edit note(const Edit& edit);

  Grid grid_;
  TextStyle names_;
  Edit edit_;
};

struct Figure {
  std::string_view name;
  std::string value;
  std::string_view tooltip;
};

// Weak names beside monospace values, as in the size reports.
void figure_table(std::string_view id, std::span<const Figure> figures);
inline void figure_table(std::string_view id, std::initializer_list<Figure> figures) {
  figure_table(id, std::span(figures.begin(), figures.size()));
}

}  // namespace quorvane::ui
