/*
 * Lays out a panel that shows a document as op lines or as one editable text, and applies the
 * edits that its buttons and the line keys ask for. OpsPanel::draw() places the tabs first and
 * then either the source tab or the tools with the list. Each panel takes its part of a shared
 * region and leaves the rest to the next, so the order in which they are made decides the layout.
 * The tools, the list and the keys work together through the document's selection.
 */
#include "gui/frame/ops_panel.h"

#include <fmt/format.h>
#include <optext/words.h>

#include "documents/workspace_document.h"
#include "gui/widgets/widgets.h"

namespace quorvane {
namespace {

constexpr float max_problem_list_height = 108;
constexpr ui::TextStyle tool_style = ui::style::body.sized(12);

// In the order of WorkspaceKind.
constexpr std::string_view add_line_hints[] = {
    "add a line: fillrect 0 0 8 8",
    "add a line: box 1 1 1 chamfer 0.1",
    "add a line: osc saw A2 gain 0.3",
    "add a line: line 0 0 0 4",
    "add a line: bone root from 0 0 0 to 0 1 0",
};

// The new line becomes the selection, so lines added one after another end up in the order they
// were typed.
void insert_and_select(WorkspaceDocument& document, std::size_t at, const std::string& text) {
  document.insert_lines(at, text);
  document.set_selection(at);
}

// With a pointer set, the button clears it. Without one, the same label is drawn as selected and
// its click is ignored: it then only shows the state and explains the track.
void final_button(WorkspaceDocument& document) {
  const ui::RightAligned right;
  if (document.program_pointer()) {
    if (ui::button("Final", {.tooltip = "Show the final result again, with every change",
                             .style = tool_style})) {
      document.set_program_pointer(std::nullopt);
    }
    return;
  }
  ui::button("Final", {.tooltip = "Showing the final result, with every change. Click the track "
                                  "right of the lines to run only up to a line.",
                       .selected = true,
                       .style = tool_style.in(ui::theme::pointer)});
}

void line_tools(WorkspaceDocument& document) {
  const ui::Row row(ui::Wrap::yes, {3, 4});
  const bool selected = document.selection().has_value();
  // The 0 only fills in for a missing selection; `selected` disables every tool in that case.
  const std::size_t line = document.selection().value_or(0);
  const auto tool = [&](std::string_view label, bool possible, std::string_view tooltip = {}) {
    return ui::button(label,
                      {.tooltip = tooltip, .enabled = selected && possible, .style = tool_style});
  };
  // `line - 1` is worked out only after a click, and the button is disabled on index 0, where the
  // subtraction would wrap round.
  if (tool("Up", line > 0, "Move the line up (Alt+Up)")) document.move_line(line, line - 1);
  if (tool("Down", line + 1 < document.line_count(), "Move the line down (Alt+Down)")) {
    document.move_line(line, line + 1);
  }
  // The copy goes directly below its original and is selected in its place.
  if (tool("Duplicate", true))
    insert_and_select(document, line + 1, std::string(document.line_text(line)));
  if (tool("On/Off", true)) document.toggle_line(line, LineSwitch::Flip);
  if (tool("Delete", true, "Delete the line (Del)")) document.delete_lines(line, 1);
  final_button(document);
}

void problem_list(const std::vector<Problem>& problems) {
  // More than anyone scrolls through, and few enough to lay out in every frame.
  constexpr std::size_t most_listed = 2000;
  const ui::ScrollArea scroll("list", {.max_height = max_problem_list_height});
  for (const Problem& problem : problems | std::views::take(most_listed)) {
    ui::label(fmt::format("line {}: {}", problem.line + 1, problem.message),
              ui::style::small.in(ui::theme::error));
  }
}

void source_tab(WorkspaceDocument& document, ui::Rect region) {
  if (!document.problems().empty()) {
    // Made before the source panel, so that the text gets the height that the problems leave.
    const ui::Panel panel("problems", region, ui::Side::bottom);
    problem_list(document.problems());
  }
  const ui::Panel panel("source", region, ui::theme::well);
  const ui::TextEdit edit = ui::text_area("text", document.text_buffer());
  // A change is applied before the edit is ended, so one that arrives in the frame that loses the
  // focus still counts. end_text_edit() runs on every frame without focus, not just the first, and
  // so has to bear repetition.
  if (edit.changed) document.apply_text_buffer();
  if (!edit.focused) document.end_text_edit();
}

}  // namespace

void OpsPanel::draw(WorkspaceDocument& document) {
  ui::Rect region = ui::available_rect();
  {
    const ui::Panel panel("tabs", region, ui::Side::top, {.margin = {8, 5}});
    tabs(document);
  }
  // Read after tabs(), so a click on a tab switches the view within the same frame.
  if (shows_source_) return source_tab(document, region);
  {
    // The tools are drawn before the list, which gives the list the remaining height and lets it
    // show their edits in the same frame.
    const ui::Panel panel("tools", region, ui::Side::bottom, {.margin = {6, 6}});
    line_tools(document);
    add_line_row(document);
  }
  region.top += 2;
  const ui::Panel panel("list", region, ui::theme::panel);
  list_.draw(document);
}

void OpsPanel::tabs(const WorkspaceDocument& document) {
  const ui::Row row(ui::Wrap::no, {4, 0});
  if (ui::selectable("Ops", !shows_source_)) shows_source_ = false;
  if (ui::selectable("Source", shows_source_)) shows_source_ = true;
  if (const std::size_t count = document.problems().size(); count > 0) {
    ui::space(6);
    ui::label(fmt::format("{} problem{}", count, count == 1 ? "" : "s"),
              ui::style::body.in(ui::theme::error));
  }
}

void OpsPanel::add_line_row(WorkspaceDocument& document) {
  constexpr float button_width = 44;
  constexpr float gap = 4;
  const ui::Row row(ui::Wrap::no, {gap, 0});
  // The kind is used directly as an index into add_line_hints, so a new WorkspaceKind needs a hint
  // at its place there. The negative width keeps 48 points free at the right: 44 for the button
  // and 4 for the gap.
  const ui::TextEdit edit =
      ui::text_field("new line", new_line_,
                     {.hint = add_line_hints[static_cast<std::size_t>(document.kind())],
                      .width = -(button_width + gap),
                      .keep_focus_on_enter = !optext::trim(new_line_).empty()});
  // A string of its own, because new_line_ is cleared before the text is inserted.
  const std::string text(optext::trim(new_line_));
  const std::string_view tooltip =
      text.empty() ? "Add a blank line after the selection: type # text into it for a comment"
                   : "Add this line after the selection (Enter)";
  // The button also adds a blank line; Enter in a blank field adds nothing.
  if (ui::button("Add", {.tooltip = tooltip, .width = button_width}) ||
      (edit.entered && !text.empty())) {
    new_line_.clear();
    insert_and_select(document, document.insertion_line(), text);
  }
}

void take_op_line_keys(WorkspaceDocument& document) {
  const int step = ui::key_pressed(ui::Key::up) ? -1 : ui::key_pressed(ui::Key::down) ? 1 : 0;
  // Tested before the selection, because moving the program pointer does not need one.
  if (ui::modifiers().shift && step != 0) return document.step_program_pointer(step);

  const std::optional<std::size_t> line = document.selection();
  if (!line) return;
  if (ui::key_pressed(ui::Key::del)) return document.delete_lines(*line, 1);
  // A step up from the first line wraps round, and so lies past the last.
  const std::size_t neighbour = *line + static_cast<std::size_t>(step);
  // The addition relies on unsigned wrap-round: from index 5 a step of -1 gives 4. This one test
  // stops the move at both ends of the document.
  if (step == 0 || neighbour >= document.line_count()) return;
  if (ui::modifiers().alt) {
    document.move_line(*line, neighbour);
  } else {
    document.set_selection(neighbour);
  }
}

}  // namespace quorvane
