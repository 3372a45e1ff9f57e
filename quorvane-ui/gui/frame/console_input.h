// The console's input line without its drawing: history, suggestions, completion and argument help.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "console/command.h"

namespace quorvane {

class ConsoleInput {
 public:
  enum class Action { Up, Down, Tab, Enter, Escape };
  using Commands = std::span<const CommandSpec>;

  static constexpr std::size_t max_suggestions = 8;

  // Whoever changes it as the user types calls `text_changed`.
  std::string text;
  void text_changed();

  // While one word is typed: the commands that contain it, those that begin with it first.
  std::vector<const CommandSpec*> suggestions(Commands commands) const;
  std::size_t highlighted() const { return cursor_; }
  // Once a blank follows a command's exact name: that command. Otherwise null.
  const CommandSpec* typed_command(Commands commands) const;

  void complete(const CommandSpec& command);

  // Gives the line to run, if the key asks for one.
  std::optional<std::string> handle_key(Action action, Commands commands);

 private:
  void browse_back();
  void browse_forward();
  std::optional<std::string> submit();

  std::vector<std::string> history_;
  std::optional<std::size_t> history_position_;
  std::string saved_text_;  // What was being typed when browsing began.
  std::size_t cursor_ = 0;
  bool dismissed_ = false;
};

}  // namespace quorvane
