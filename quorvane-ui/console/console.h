// The run queue that every command goes through, whether it was typed, scripted or sent by an
// agent.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "console/command.h"
#include "host/console_log.h"
#include "host/dialog.h"

namespace quorvane {

using CommandId = std::uint64_t;

struct CommandResult {
  CommandId id = 0;
  CommandOutput output;
};

// Commands run first in, first out, and one that waits holds up those behind it. Nothing here
// fails: every problem becomes a result whose `ok` is false.
class Console {
 public:
  // `commands` are sorted by name. `on_submit` is told of each command that comes from outside.
  Console(std::vector<CommandSpec> commands, ConsoleLog& log, std::function<void()> on_submit);

  std::span<const CommandSpec> commands() const { return commands_; }

  // Queues a command with structured arguments and runs the queue. Nothing is logged.
  CommandId submit(App& app, Host& host, std::string_view name, const nlohmann::json& arguments);
  CommandId submit(App& app, Host& host, std::string_view name, const CommandArgs& arguments);

  // Queues a typed line and runs the queue. The line and its reply are logged, and an image is
  // offered in a "Save capture" dialog.
  CommandId run_line(App& app, Host& host, std::string_view line);

  // Runs until the queue is empty or its first command has to wait.
  void run_queue(App& app, Host& host);
  bool is_waiting() const { return !queue_.empty(); }

  // Every result since the last call, oldest first.
  std::vector<CommandResult> drain_results();

  // Acts on the answer of a "Save capture" dialog. False when the answer is not for one.
  bool handle_capture_answer(Host& host, const DialogResult& answer);

 private:
  struct QueuedCommand {
    std::variant<CommandArgs, PendingCommand, CommandOutput> state;  // Ready, waiting or done.
    const CommandSpec* command = nullptr;                            // Null only when done.
    bool log_to_console = false;
    CommandId id = 0;
  };

  static QueuedCommand checked(const CommandSpec& command, Result<CommandArgs> args);
  static void advance(QueuedCommand& entry, App& app, Host& host);
  QueuedCommand parse_line(std::string_view line) const;
  CommandId enqueue(QueuedCommand entry, App& app, Host& host);
  void show(const CommandOutput& output, Host& host);

  // Far above the editor's own dialog tokens, which count from 1.
  static constexpr DialogToken capture_token_base = DialogToken{1} << 43;

  std::vector<CommandSpec> commands_;
  ConsoleLog& log_;
  std::function<void()> on_submit_;
  std::deque<QueuedCommand> queue_;
  std::vector<CommandResult> results_;
  std::map<DialogToken, Bytes> pending_captures_;
  CommandId next_id_ = 1;
  DialogToken last_capture_token_ = capture_token_base;
};

}  // namespace quorvane
