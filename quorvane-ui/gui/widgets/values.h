// Editors of numbers and colours. Showing a value never changes it, even one outside the range.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <limits>
#include <string_view>

#include "gui/widgets/theme.h"

namespace quorvane::ui {

// What an editor did in this frame.
struct Edit {
  bool changed = false;
  bool held = false;  // The pointer is down on it, or in its picker.
  bool double_clicked = false;

  explicit operator bool() const { return changed; }
  Edit& operator|=(const Edit& other) {
    changed |= other.changed;
    held |= other.held;
    double_clicked |= other.double_clicked;
    return *this;
  }
};

struct NumberOptions {
  double speed = 1;  // The change for each point dragged; a tenth of it with Shift held.
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  int decimals = 3;  // At most; a drag rounds to them. Whole-number types have none.
  bool keep_zeros = false;
  std::string_view prefix;
  std::string_view suffix;
  std::string_view tooltip;
  float width = 0;  // 0 is the usual width, or more where the text needs it.
  float height = theme::control_height;
  // A double click is reported, for the caller to reset the value, and does not start typing.
  bool resets = false;
};

// Dragged sideways, or clicked and typed into. A drag keeps its own unrounded total, so that a slow
// one gets there even when the caller snaps or refuses the values on the way.
Edit drag_value(std::string_view id, double& value, const NumberOptions& options = {});

enum class Axis : bool { horizontal, vertical };

struct SliderOptions {
  double min = 0;
  double max = 1;
  int decimals = 2;
  float length = 100;
  Axis axis = Axis::horizontal;
  std::string_view tooltip;
};

// A rail with a handle and no text. A vertical one has `max` at the top.
Edit slider(std::string_view id, double& value, const SliderOptions& options = {});

template <typename T>
concept Number = std::integral<T> || std::same_as<T, float>;

namespace detail {

// Edits a narrower number through a double, within what its type can hold.
template <Number T, typename Options>
Edit edit_number(Edit (*editor)(std::string_view, double&, const Options&), std::string_view id,
                 T& value, Options options) {
  options.min = std::max<double>(options.min, std::numeric_limits<T>::lowest());
  options.max = std::min<double>(options.max, std::numeric_limits<T>::max());
  if (std::integral<T>) options.decimals = 0;
  double wide = value;
  Edit edit = editor(id, wide, options);
  edit.changed = edit.changed && static_cast<T>(wide) != value;
  if (edit.changed) value = static_cast<T>(wide);
  return edit;
}

}  // namespace detail

template <Number T>
Edit drag_value(std::string_view id, T& value, const NumberOptions& options = {}) {
  return detail::edit_number<T, NumberOptions>(drag_value, id, value, options);
}

template <Number T>
Edit slider(std::string_view id, T& value, const SliderOptions& options = {}) {
  return detail::edit_number<T, SliderOptions>(slider, id, value, options);
}

// Linear light, each channel from 0 to 1, as an opaque colour to draw with.
Colour from_linear(const std::array<float, 3>& colour);

inline constexpr Vec2 colour_button_size{40, theme::control_height};

// A button that opens a picker with alpha. A channel that the user leaves alone keeps its byte.
Edit colour_edit(std::string_view id, Colour& colour, std::string_view tooltip = {});
// The same for an opaque colour in linear light, each channel from 0 to 1.
Edit linear_colour_edit(std::string_view id, std::array<float, 3>& colour,
                        std::string_view tooltip = {});

}  // namespace quorvane::ui
