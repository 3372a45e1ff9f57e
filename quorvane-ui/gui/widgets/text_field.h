// Text fields. The caller's string is the truth: when something else changes it, a field that has
// the keyboard shows the new text, with its caret still beside the text it was in, and never writes
// the old one back.
#pragma once

#include <string>
#include <string_view>

#include "gui/widgets/theme.h"

namespace quorvane::ui {

struct TextFieldOptions {
  std::string_view hint;  // Shown while the field is empty.
  float width = 0;        // 0 fills what is left; a negative width leaves that much free.
  TextStyle style = style::monospace;
  bool take_focus = false;
  bool select_all = false;  // When the focus is taken; otherwise the caret goes to the end.
  bool keep_focus_on_enter = false;
};

struct TextEdit {
  bool changed = false;
  bool focused = false;
  bool entered = false;
  // By Enter, Tab, Escape or a click elsewhere. What was typed stays.
  bool lost_focus = false;
};

TextEdit text_field(std::string_view id, std::string& text, const TextFieldOptions& options = {});

// Many lines, filling the panel and scrolling both ways. Tab types a tab.
TextEdit text_area(std::string_view id, std::string& text,
                   const TextStyle& style = style::monospace);

// Whether the field about to be drawn with this id has the keyboard.
bool has_focus(std::string_view id);

}  // namespace quorvane::ui
