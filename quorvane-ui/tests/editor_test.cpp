/*
 * Drives the editor through its own console, menu and dialog functions and turns what comes back
 * into test results. A console line and an agent's call both yield a CommandId, which output_of
 * exchanges for the finished output; a command that is still running fails the test. A menu item
 * leaves its dialog queued on the host, and answer takes the oldest one off and returns the user's
 * choice under that dialog's token.
 */
#include "tests/editor_test.h"

namespace quorvane {

CommandOutput EditorTest::run(std::string_view line) {
  return output_of(app.console.run_line(app, host, line));
}

std::string EditorTest::reply(std::string_view line) {
  const CommandOutput output = run(line);
  EXPECT_TRUE(output.ok) << line << " gave " << output.text;
  return output.text;
}

std::string EditorTest::refusal(std::string_view line) {
  const CommandOutput output = run(line);
  EXPECT_FALSE(output.ok) << line << " gave " << output.text;
  return output.text;
}

CommandOutput EditorTest::call(std::string_view name,
                               std::initializer_list<std::pair<std::string_view, ArgValue>> args) {
  CommandArgs arguments;
  for (const auto& [key, value] : args) arguments.set(key, value);
  return output_of(app.console.submit(app, host, name, arguments));
}

void EditorTest::load(WorkspaceKind kind, std::string_view text, std::optional<std::string> path) {
  load_document(app, kind, text, std::move(path));
}

void EditorTest::menu(MenuAction action) {
  run_menu_action(app, host, action, [this](const std::string& text) { clipboard = text; });
}

LogLine EditorTest::last_log() const {
  const auto& lines = app.console_log.lines();
  return lines.empty() ? LogLine{} : lines.back();
}

CommandOutput EditorTest::output_of(CommandId id) {
  // Results of other commands that are drained along the way are dropped.
  for (CommandResult& result : app.console.drain_results()) {
    if (result.id == id) return std::move(result.output);
  }
  ADD_FAILURE() << "the command has not finished";
  return {.ok = false};
}

void EditorTest::answer(bool confirmed, std::optional<std::string> path) {
  const DialogRequest request = host.dialogs.at(0);
  // The dialog goes before the handler runs, so one that the handler opens in turn stays queued
  // for the next answer.
  host.dialogs.pop_front();
  handle_dialog_result(app, host, {kind_of(request), confirmed, request.token, std::move(path)});
}

void PrintTo(const LogLine& line, std::ostream* out) {
  *out << "level " << static_cast<int>(line.level) << ": " << line.text;
}

void PrintTo(WorkspaceKind kind, std::ostream* out) { *out << names_of(kind).name; }

}  // namespace quorvane
