// The fixture of the editor's tests: the whole editor on a MemoryHost, driven as a user or an
// agent would drive it.
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "commands/command_table.h"
#include "shell/app.h"
#include "shell/menus.h"
#include "testing/memory_host.h"

namespace quorvane {

class EditorTest : public ::testing::Test {
 protected:
  // Runs a console line, which must finish at once. As on the console, it is logged and an image
  // asks for a dialog.
  CommandOutput run(std::string_view line);
  // Its reply. The test fails unless the line succeeds, or is refused.
  std::string reply(std::string_view line);
  std::string refusal(std::string_view line);

  // Runs a command as an agent does: nothing is logged and no dialog opens.
  CommandOutput call(std::string_view name,
                     std::initializer_list<std::pair<std::string_view, ArgValue>> args = {});

  // Shows a workspace holding `text`, as if it had been opened.
  void load(WorkspaceKind kind, std::string_view text, std::optional<std::string> path = {});
  std::string source() const { return app.document().source(); }

  void menu(MenuAction action);

  // The oldest open dialog. Throws when there is none, or it is of another kind.
  template <class Dialog>
  const Dialog& dialog() const {
    return std::get<Dialog>(host.dialogs.at(0).dialog);
  }
  // These answer it.
  void choose(const std::string& path) { answer(false, path); }
  void confirm() { answer(true, std::nullopt); }
  void cancel() { answer(false, std::nullopt); }

  // The newest line of the console log; an empty one when there is none.
  LogLine last_log() const;

  MemoryHost host;
  App app{build_command_table()};
  std::string clipboard;

 private:
  CommandOutput output_of(CommandId id);
  void answer(bool confirmed, std::optional<std::string> path);
};

// How GoogleTest shows these.
void PrintTo(const LogLine& line, std::ostream* out);
void PrintTo(WorkspaceKind kind, std::ostream* out);

}  // namespace quorvane
