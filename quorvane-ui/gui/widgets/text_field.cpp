#include "gui/widgets/text_field.h"

#include <optext/utf8.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "gui/widgets/internal/context.h"
#include "gui/widgets/layout.h"
#include "gui/widgets/painter.h"

namespace quorvane::ui {
namespace {

constexpr Vec2 area_padding{6, 4};

std::string field_label(std::string_view id) { return "##" + std::string(id); }

ImGuiID field_id(std::string_view id) {
  return GImGui->CurrentWindow->GetIDNoKeepAlive(field_label(id).c_str());
}

int resize_buffer(ImGuiInputTextCallbackData* data) {
  auto& buffer = *static_cast<std::string*>(data->UserData);
  buffer.resize(static_cast<std::size_t>(data->BufTextLen));
  data->Buf = buffer.data();
  return 0;
}

void move_caret(ImGuiInputTextState& state, int position, bool select = false) {
  if (!select || !state.HasSelection())
    state.Stb.select_start = select ? state.Stb.cursor : position;
  state.Stb.cursor = state.Stb.select_end = position;
  state.CursorFollow = true;
}

// Carries a position in a field's old text over to its new text, keeping it beside the characters
// it was among. The text in front of and behind the run that changed is the same, so a position
// there moves with the run's change in length. The line that a position is on is looked for too:
// when the new text has that line, though not where the run puts it (a writer that ends the last
// line with a line feed changes both ends of the text), the position goes to that line nearest the
// run's place for it, at the same column.
class TextChange {
 public:
  using Text = std::span<const ImWchar>;

  TextChange(Text before, Text after) : before_(before), after_(after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
      ++suffix;
    }
    prefix_ = prefix;
    old_end_ = before.size() - suffix;
    new_end_ = after.size() - suffix;
  }

  int map(int position) const {
    const auto at = std::min(static_cast<std::size_t>(std::max(position, 0)), before_.size());
    const Line line = line_around(before_, at);
    const std::size_t column = at - line.start;
    const std::size_t guess = line_around(after_, run_mapped(at)).start;
    std::optional<std::size_t> nearest;
    for (Line candidate = line_around(after_, 0);;
         candidate = line_around(after_, candidate.end + 1)) {
      const std::size_t start = candidate.start;
      if (same_text(line, candidate) &&
          (!nearest || distance(start, guess) < distance(*nearest, guess))) {
        nearest = start;
      }
      if (candidate.end == after_.size()) break;
    }
    return static_cast<int>(nearest ? *nearest + column : run_mapped(at));
  }

 private:
  struct Line {
    std::size_t start;
    std::size_t end;  // At its line feed, or at the end of the text.
  };

  static Line line_around(Text text, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && text[start - 1] != '\n') --start;
    std::size_t end = at;
    while (end < text.size() && text[end] != '\n') ++end;
    return {start, end};
  }

  static std::size_t distance(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

  bool same_text(Line old_line, Line new_line) const {
    return std::ranges::equal(before_.subspan(old_line.start, old_line.end - old_line.start),
                              after_.subspan(new_line.start, new_line.end - new_line.start));
  }

  std::size_t run_mapped(std::size_t position) const {
    if (position <= prefix_) return position;
    return position >= old_end_ ? position - old_end_ + new_end_ : new_end_;
  }

  Text before_;
  Text after_;
  std::size_t prefix_ = 0;
  std::size_t old_end_ = 0;
  std::size_t new_end_ = 0;
};

// Replaces the toolkit's own copy of the focused field's text, keeping the caret and the selection
// beside the text they were in. Its undo steps were for the old text.
void reload(ImGuiInputTextState& state, const std::string& text, bool caret_to_end) {
  const int bytes = static_cast<int>(text.size());
  ImVector<ImWchar> wide;
  wide.resize(std::max(state.TextW.Size, bytes + 1));
  const int length = ImTextStrFromUtf8(wide.Data, wide.Size, text.c_str(), nullptr);
  const auto old_length = static_cast<std::size_t>(std::clamp(state.CurLenW, 0, state.TextW.Size));
  const TextChange change({state.TextW.Data, old_length},
                          {wide.Data, static_cast<std::size_t>(length)});
  state.TextW.swap(wide);
  state.CurLenW = length;
  state.CurLenA = bytes;
  state.TextAIsValid = false;
  state.Stb.undostate.undo_point = 0;
  state.Stb.undostate.undo_char_point = 0;
  state.Stb.undostate.redo_point = STB_TEXTEDIT_UNDOSTATECOUNT;
  state.Stb.undostate.redo_char_point = STB_TEXTEDIT_UNDOCHARCOUNT;
  state.Stb.cursor = change.map(state.Stb.cursor);
  state.Stb.select_start = change.map(state.Stb.select_start);
  state.Stb.select_end = change.map(state.Stb.select_end);
  state.CursorClamp();
  if (caret_to_end) move_caret(state, state.CurLenW);
}

struct Input {
  std::string_view id;
  Rect rect;
  Vec2 padding;
  const TextFieldOptions& options;
  bool multiline = false;
};

// Runs the toolkit's text editor on `shown`, the text with its stand-ins.
bool run_editor(const Input& input, std::string& shown) {
  Fonts& fonts = context().fonts;
  const TextStyle& style = input.options.style;
  const std::string hint(fonts.printable(input.options.hint, style));
  fonts.load(shown, style);
  ImGui::SetCursorScreenPos(native(input.rect.top_left()));
  ImGui::PushFont(fonts.font(style));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, native(input.padding));
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, 0);
  ImGuiInputTextFlags flags = ImGuiInputTextFlags_CallbackResize;
  if (input.multiline)
    flags |= int{ImGuiInputTextFlags_Multiline} | ImGuiInputTextFlags_AllowTabInput;
  if (input.options.take_focus) GImGui->NavActivateInputId = field_id(input.id);
  const bool changed =
      ImGui::InputTextEx(field_label(input.id).c_str(), hint.empty() ? nullptr : hint.c_str(),
                         shown.data(), static_cast<int>(shown.capacity()) + 1,
                         native(input.rect.size()), flags, resize_buffer, &shown);
  GImGui->NavActivateInputId = 0;
  ImGui::PopStyleVar(2);
  ImGui::PopFont();
  return changed;
}

TextEdit edit_text(const Input& input, std::string& text) {
  Context& ui = context();
  const ImGuiID id = field_id(input.id);
  ImGuiInputTextState& state = GImGui->InputTextState;
  std::string shown = ui.fonts.stand_ins().hide(text);
  if (has_focus(input.id) && shown != ui.focused_text) reload(state, shown, !input.multiline);

  TextEdit edit;
  edit.changed = run_editor(input, shown);
  if (edit.changed) text = ui.fonts.stand_ins().restore(shown);
  edit.focused = has_focus(input.id);
  edit.lost_focus = !edit.focused && ui.previous_focused_field == id;
  if (edit.focused) {
    if (input.options.take_focus && !input.options.select_all) move_caret(state, state.CurLenW);
    ui.focused_field = id;
    ui.focused_text = std::move(shown);
  }
  return edit;
}

// Moves the caret to the start of the line `lines` below its own, or above when negative.
void move_caret_by_lines(ImGuiInputTextState& state, int lines) {
  int at = state.Stb.cursor;
  for (int left = -lines; lines < 0 && at > 0; --at) {
    if (state.TextW[at - 1] == '\n' && left-- == 0) break;
  }
  for (int left = lines; left > 0 && at < state.CurLenW; ++at) left -= state.TextW[at] == '\n';
  move_caret(state, at, modifiers().shift);
}

// The caret's top end, from the text's corner.
Vec2 caret_position(const ImGuiInputTextState& state, const ImFont& font) {
  Vec2 position;
  for (const ImWchar c : std::span(state.TextW.Data, state.Stb.cursor)) {
    position = c == '\n' ? Vec2{0, position.y + font.FontSize}
                         : Vec2{position.x + font.GetCharAdvance(c), position.y};
  }
  return position;
}

void take_area_keys(const Rect& view, const TextStyle& style) {
  const int page = std::max(static_cast<int>(view.height() / line_height(style)) - 1, 1);
  if (take_key(Key::tab)) ImGui::GetIO().AddInputCharacter('\t');
  if (take_key(Key::page_up)) move_caret_by_lines(GImGui->InputTextState, -page);
  if (take_key(Key::page_down)) move_caret_by_lines(GImGui->InputTextState, page);
  if (take_key(Key::escape)) ImGui::ClearActiveID();
}

}  // namespace

bool has_focus(std::string_view id) { return GImGui->ActiveId == field_id(id); }

TextEdit text_field(std::string_view id, std::string& text, const TextFieldOptions& options) {
  const float width = options.width > 0 ? options.width : available_width() + options.width;
  const Rect rect = allocate({std::max(width, theme::control_height), theme::control_height});
  const bool focused = has_focus(id);
  const bool entered = focused && take_key(Key::enter);
  if (focused &&
      ((entered && !options.keep_focus_on_enter) || take_key(Key::tab) || take_key(Key::escape))) {
    ImGui::ClearActiveID();
  }

  const Vec2 padding{6, (rect.height() - line_height(options.style)) / 2};
  TextEdit edit = edit_text({id, rect, padding, options}, text);
  edit.entered = entered;
  const Colour idle = ImGui::IsItemHovered() ? theme::hover_outline : theme::outline;
  paint::outline(rect, edit.focused ? theme::focus_outline : idle, 1, theme::rounding);
  return edit;
}

// The toolkit's editor cannot scroll sideways, so it is made as large as the text and scrolled from
// outside.
TextEdit text_area(std::string_view id, std::string& text, const TextStyle& style) {
  const ScrollArea scroll(id, {.horizontal = true});
  const ImGuiInputTextState& state = GImGui->InputTextState;
  const int caret_before = state.Stb.cursor;
  if (has_focus(id)) take_area_keys(scroll.view(), style);

  const float line = line_height(style);
  const Vec2 needed = text_size(text, style) + area_padding * 2 + Vec2{2 * line, 2 * line};
  const Vec2 view = scroll.view().size();
  const Rect rect = allocate({std::max(needed.x, view.x), std::max(needed.y, view.y)});
  const TextEdit edit = edit_text({id, rect, area_padding, {.style = style}, true}, text);

  if (edit.focused && (edit.changed || state.Stb.cursor != caret_before)) {
    const Vec2 caret = rect.top_left() + caret_position(state, *context().fonts.font(style));
    ImGui::ScrollToRect(GImGui->CurrentWindow,
                        native(Rect::at(caret, Vec2{line, line} + area_padding * 2)));
  }
  return edit;
}

}  // namespace quorvane::ui
