// Labels, buttons and choices. Each returns whether it was clicked or changed in this frame.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "gui/widgets/geometry.h"
#include "gui/widgets/theme.h"

namespace quorvane::ui {

class Texture;

// Wraps at the panel's edge, except in a row or a grid.
void label(std::string_view text, const TextStyle& style = style::body);
void section_heading(std::string_view title);
// A heading that opens and closes what follows it; true while open. The state belongs to `id`.
bool collapsing_section(std::string_view id, std::string_view title, bool open_at_first);
void image(const Texture& texture, Vec2 size);

// Shows `text` when the pointer rests on the widget just drawn, enabled or not. Empty shows
// nothing.
void tooltip(std::string_view text);
// Shows `text` by the pointer at once, for things painted by hand.
void tooltip_at_pointer(std::string_view text);
// Where the widget, row or column just drawn lies.
Rect last_rect();

struct ButtonOptions {
  std::string_view tooltip;
  bool enabled = true;
  bool selected = false;
  bool small = false;
  // At least this wide.
  float width = 0;
  std::optional<TextStyle> style;
};

bool button(std::string_view text, const ButtonOptions& options = {});
// A button without a frame, as wide as its text, for tabs, tools and the rows of lists.
bool selectable(std::string_view text, bool selected, const ButtonOptions& options = {});
bool link(std::string_view text);
bool checkbox(std::string_view text, bool& value, std::string_view tooltip = {});
// The box of a checkbox alone, filling `box`.
void paint_check_box(const Rect& box, bool checked, bool hovered);

// A square of the colour, over a checker when it is translucent.
bool colour_swatch(Colour colour, float side, bool selected = false);
void paint_swatch(const Rect& rect, Colour colour, bool selected = false);

}  // namespace quorvane::ui
