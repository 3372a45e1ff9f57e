// op.* and edit.*: the document showing, a line at a time.
#include <optext/saturate.h>

#include <algorithm>

#include "commands/groups.h"
#include "commands/support.h"
#include "shell/app.h"

namespace quorvane {
namespace {

// Turns a number from the arguments into a count or line number. The lower bound is applied while
// the value is still a double, so -3 with a lowest of 1 gives 1 and never reaches the unsigned
// type; saturate then deals with numbers too large for it.
std::size_t at_least(double lowest, double number) {
  return optext::saturate<std::size_t>(std::max(number, lowest));
}

// The reply for edits that leave a line to show. It settles the document after the change, so the
// lines come back with the state the edit led to. The first line is an index from zero.
CommandReply edited(App& app, Host& host, std::size_t first, std::size_t count = 1) {
  return done(numbered_lines_reply(settled_document(app, host), first, count));
}

// The reply for delete, undo and redo, where no single line stands for the result: the outcome,
// then the problems of the settled document.
CommandReply with_problems(App& app, Host& host, std::string_view outcome) {
  return done(fmt::format("{}\n{}", outcome, problems_summary(settled_document(app, host))));
}

// Shared by op.insert and op.append, which differ only in how they find the position.
CommandReply insert_at(App& app, Host& host, std::size_t position, const CommandArgs& args) {
  WorkspaceDocument& document = app.document();
  const std::size_t before = document.line_count();
  document.insert_lines(position, text_argument(args));
  // Counted from the document instead of from the text, so it matches what insert_lines really
  // added.
  const std::size_t count = document.line_count() - before;
  document.set_selection(position + count - 1);
  return edited(app, host, position, count);
}

CommandReply op_list(App& app, Host& host, const CommandArgs& args) {
  // The lower bound of 1 also keeps from - 1 below from wrapping around to a huge index.
  const std::size_t from = at_least(1, args.number("from").value_or(1));
  const std::optional<double> to = args.number("to");
  return done(
      numbered_source(settled_document(app, host), from - 1, to ? at_least(0, *to) : all_lines));
}

CommandSpec op_list_command() {
  return {.name = "op.list",
          .description =
              "List lines with their numbers (! marks a problem). Without arguments, every line.",
          .params = {number_param("from", "First line (default 1)."),
                     number_param("to", "Last line (default: the end).")},
          .handler = op_list};
}

CommandReply op_insert(App& app, Host& host, const CommandArgs& args) {
  OPTEXT_TRY(const std::size_t position, line_argument(app.document(), args, "line", true));
  return insert_at(app, host, position, args);
}

CommandSpec op_insert_command() {
  return {
      .name = "op.insert",
      .description =
          "Insert text as new line(s) before line N (N = the line count + 1 appends). Several "
          "lines may be given at once. The new lines are selected.",
      .params = {number_param("line", "Where the first new line goes.").as_required(),
                 string_param("text", "The line(s). From the console, write line breaks as \\n.")
                     .as_required()
                     .as_rest()},
      .handler = op_insert};
}

CommandReply op_append(App& app, Host& host, const CommandArgs& args) {
  return insert_at(app, host, app.document().line_count(), args);
}

CommandSpec op_append_command() {
  return {
      .name = "op.append",
      .description = "Append text as new line(s) at the end of the document.",
      .params = {string_param("text", "The line(s). From the console, write line breaks as \\n.")
                     .as_required()
                     .as_rest()},
      .handler = op_append};
}

// Everything is checked before the document changes, so a refused call leaves the text, the
// selection and the undo history alone.
CommandReply op_replace(App& app, Host& host, const CommandArgs& args) {
  WorkspaceDocument& document = app.document();
  OPTEXT_TRY(const std::size_t index, line_argument(document, args, "line"));
  const std::string text = args.string("text").value_or("");
  // A line break would turn one line into several, and the selection and the reply below count on
  // exactly one at this index.
  if (text.find('\n') != std::string::npos) return fail("one line only: use op.insert for more");
  document.replace_line(index, text);
  document.set_selection(index);
  return edited(app, host, index);
}

CommandSpec op_replace_command() {
  return {.name = "op.replace",
          .description = "Replace line N with new text (one line).",
          .params = {number_param("line", "The line to replace.").as_required(),
                     string_param("text", "Its new text.").as_required().as_rest()},
          .handler = op_replace};
}

CommandReply op_delete(App& app, Host& host, const CommandArgs& args) {
  WorkspaceDocument& document = app.document();
  OPTEXT_TRY(const std::size_t first, line_argument(document, args, "line"));
  const std::size_t before = document.line_count();
  // A missing count means 1, and anything lower is raised to 1, so the call asks for at least the
  // line itself.
  document.delete_lines(first, at_least(1, args.number("count").value_or(1)));
  // The number is the difference in line count, so it tells what was removed even if that is not
  // what was asked for.
  return with_problems(app, host,
                       fmt::format("Deleted {} line(s).", before - document.line_count()));
}

CommandSpec op_delete_command() {
  return {.name = "op.delete",
          .description = "Delete line N (and --count lines after it).",
          .params = {number_param("line", "The first line to delete.").as_required(),
                     number_param("count", "How many lines (default 1).")},
          .handler = op_delete};
}

// Both numbers must name existing lines and are resolved before anything moves, so a bad target
// changes nothing. Unlike op.insert, the target may not be one past the end: the last line's own
// number moves a line to the bottom.
CommandReply op_move(App& app, Host& host, const CommandArgs& args) {
  WorkspaceDocument& document = app.document();
  OPTEXT_TRY(const std::size_t from, line_argument(document, args, "line"));
  OPTEXT_TRY(const std::size_t to, line_argument(document, args, "to"));
  document.move_line(from, to);
  // Shows the target index, where the moved line now stands.
  return edited(app, host, to);
}

CommandSpec op_move_command() {
  return {.name = "op.move",
          .description =
              "Move line N so it becomes line M. Order matters: later ops paint over earlier ones, "
              "and fills see what is already drawn.",
          .params = {number_param("line", "The line to move.").as_required(),
                     number_param("to", "Its new line number.").as_required()},
          .handler = op_move};
}

CommandReply op_toggle(App& app, Host& host, const CommandArgs& args) {
  WorkspaceDocument& document = app.document();
  OPTEXT_TRY(const std::size_t index, line_argument(document, args, "line"));
  LineSwitch state = LineSwitch::Flip;
  // Three cases from one optional: without the argument the line flips, true forces it on and
  // false forces it off, so repeating a call with a value given asks for the same state again.
  if (const auto on = args.boolean("on")) state = *on ? LineSwitch::On : LineSwitch::Off;
  if (!document.toggle_line(index, state)) {
    // The index is turned back into the line number the user typed.
    return fail("line {} is not an op that can be turned off", index + 1);
  }
  return edited(app, host, index);
}

CommandSpec op_toggle_command() {
  return {.name = "op.toggle",
          .description =
              "Turn a line off (it stays in the file, prefixed ~, but does not run) or back on. A "
              "group's } follows its group line.",
          .params = {number_param("line", "The line.").as_required(),
                     boolean_param("on", "true: on, false: off (default: flip).")},
          .handler = op_toggle};
}

// Only moves the selection, so it neither settles the document nor needs the host.
CommandReply op_select(App& app, Host&, const CommandArgs& args) {
  WorkspaceDocument& document = app.document();
  // Zero is handled before line_argument, which looks for a real line. An absent number doesn't
  // compare equal to 0.0, so it goes on to line_argument instead of clearing the selection.
  if (args.number("line") == 0.0) {
    document.set_selection(std::nullopt);
    return done("Nothing selected.");
  }
  OPTEXT_TRY(const std::size_t index, line_argument(document, args, "line"));
  document.set_selection(index);
  return done("Selected " + line_description(document, index));
}

CommandSpec op_select_command() {
  return {.name = "op.select",
          .description =
              "Select line N in the editor (0: nothing). Selecting a line inside a group shows "
              "that group on its own, on the canvas or in the 3D view.",
          .params = {number_param("line", "The line, or 0.").as_required()},
          .handler = op_select};
}

// undo reports whether there was anything to take back. The summary is built only after it has run
// and succeeded, so the problems listed are those of the restored text.
CommandReply edit_undo(App& app, Host& host, const CommandArgs&) {
  return app.document().undo() ? with_problems(app, host, "Undone.") : done("Nothing to undo.");
}

CommandSpec edit_undo_command() {
  return {.name = "edit.undo",
          .description = "Undo the last edit (in the workspace showing).",
          .handler = edit_undo};
}

// Mirrors edit_undo: the problems are gathered after the edit is back in place, and an empty redo
// history just says so.
CommandReply edit_redo(App& app, Host& host, const CommandArgs&) {
  return app.document().redo() ? with_problems(app, host, "Redone.") : done("Nothing to redo.");
}

CommandSpec edit_redo_command() {
  return {.name = "edit.redo",
          .description = "Redo the last undone edit (in the workspace showing).",
          .handler = edit_redo};
}

}  // namespace

// A command is registered only by being listed here, since its builder can't be seen outside this
// file.
std::vector<CommandSpec> line_commands() {
  return {op_list_command(),   op_insert_command(), op_append_command(), op_replace_command(),
          op_delete_command(), op_move_command(),   op_toggle_command(), op_select_command(),
          edit_undo_command(), edit_redo_command()};
}

}  // namespace quorvane
