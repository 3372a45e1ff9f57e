/*
 * Edits the selected line in a buffer and writes it to the document when the field loses the
 * keyboard. While the field has no focus, each draw refills the buffer from the selection and
 * notes the line's number, its text and the document's name. `write` compares those notes with the
 * document before it replaces anything. It is tried before the refill, after the field, and at the
 * end of a frame without a draw, so typed text is either applied or reported in the log.
 */
#include "gui/frame/line_editor.h"

#include <fmt/format.h>
#include <optext/words.h>

#include <utility>

#include "documents/workspace_document.h"
#include "gui/widgets/widgets.h"
#include "host/console_log.h"

namespace quorvane {
namespace {

constexpr std::string_view field = "line editor";

// In the order of WorkspaceKind.
constexpr std::string_view nothing_selected[] = {
    "Nothing selected. Click a line, or a pixel with Select (V). New ops go at the end.",
    "Nothing selected. Click a line; new ops go at the end.",
    "Nothing selected: the whole sound plays. Click a line; new ops go at the end.",
    "Nothing selected. Click a line, a stroke in the glyph or a letter in the specimen.",
    "Nothing selected. Click a line, or a bone in the view.",
};

void line_problems(const WorkspaceDocument& document, std::size_t line) {
  constexpr ui::TextStyle style = ui::style::body.in(ui::theme::error);
  const LineInfo info = document.line_info(line);
  // Starts as true for a line without an error, so that the fallback at the end is for error lines
  // only. It shows the line's own message unless a listed problem has already said the same.
  bool told = info.kind != LineInfo::Kind::Error;
  for (const Problem& problem : document.problems()) {
    if (problem.line != line) continue;
    ui::label(problem.message, style);
    told |= problem.message == info.message;
  }
  if (!told) ui::label(info.message, style);
}

}  // namespace

void LineEditor::draw(WorkspaceDocument& document, ConsoleLog& log) {
  // Has to come before the refill below, which would overwrite text that was typed but not yet
  // written.
  if (!ui::has_focus(field)) write(document, log);
  const std::optional<std::size_t> line = document.selection();
  if (!line) {
    ui::section_heading("Line");
    ui::label(nothing_selected[static_cast<std::size_t>(document.kind())], ui::style::weak);
    return;
  }

  ui::section_heading(fmt::format("Line {}", *line + 1));
  // With the keyboard in the field the buffer belongs to the user, so neither it nor the notes are
  // touched.
  if (!ui::has_focus(field)) {
    line_ = *line;
    line_text_ = document.line_text(line_);
    document_name_ = document.display_name();
    buffer_ = optext::trim(line_text_);
  }
  const ui::TextEdit edit =
      ui::text_field(field, buffer_, {.hint = "blank — type # text for a comment, or an op"});
  drawn_ = true;
  typed_ |= edit.changed;
  line_problems(document, *line);
  if (!edit.focused) write(document, log);
}

void LineEditor::end_frame(WorkspaceDocument& document, ConsoleLog& log) {
  // `draw` sets the flag and this clears it, so it is false here exactly when the field was not
  // drawn since the last call.
  if (!std::exchange(drawn_, false)) write(document, log);
}

void LineEditor::write(WorkspaceDocument& document, ConsoleLog& log) {
  // Clears `typed_` whatever the outcome, so one edit is applied or reported once, though `write`
  // may be called several times a frame. Blanks at either end do not count as a change.
  if (!std::exchange(typed_, false) || optext::trim(buffer_) == optext::trim(line_text_)) return;
  // The count is tested before the text is read, as the document may have become shorter than
  // `line_`.
  const bool unchanged = document.display_name() == document_name_ &&
                         line_ < document.line_count() && document.line_text(line_) == line_text_;
  if (unchanged) {
    document.replace_line(line_, buffer_);
  } else {
    log.push(LogLevel::Hint,
             fmt::format("Line {} changed while it was being edited; not applied: {}", line_ + 1,
                         buffer_));
  }
}

}  // namespace quorvane
