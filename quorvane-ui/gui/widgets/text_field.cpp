#include "gui/widgets/text_field.h"

#include <optext/utf8.h>

#include <algorithm>
#include <cmath>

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

// Replaces the toolkit's own copy of the focused field's text. Its undo steps were for the old one.
void reload(ImGuiInputTextState& state, const std::string& text, bool caret_to_end) {
  const int bytes = static_cast<int>(text.size());
  state.TextW.resize(std::max(state.TextW.Size, bytes + 1));
  state.CurLenW = ImTextStrFromUtf8(state.TextW.Data, state.TextW.Size, text.c_str(), nullptr);
  state.CurLenA = bytes;
  state.TextAIsValid = false;
  state.Stb.undostate.undo_point = 0;
  state.Stb.undostate.undo_char_point = 0;
  state.Stb.undostate.redo_point = STB_TEXTEDIT_UNDOSTATECOUNT;
  state.Stb.undostate.redo_char_point = STB_TEXTEDIT_UNDOCHARCOUNT;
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
