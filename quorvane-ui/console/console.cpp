/*
 * Runs commands one at a time through a single queue and keeps their results until they are
 * drained. The submit functions and run_line turn their input into an entry, which already holds a
 * failure if the name or the arguments are bad; enqueue numbers it and runs the queue. An entry
 * goes from arguments, perhaps through a pending poll, to an output, and one still pending stops
 * the queue until run_queue is called again. Typed lines are also logged, and their images wait
 * under a token until the save dialog is answered.
 */
#include "console/console.h"

#include <optext/words.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "console/arguments.h"
#include "host/host.h"
#include "host/out_of_memory.h"

namespace quorvane {
namespace {

CommandOutput failure(std::string text) { return {.text = std::move(text), .ok = false}; }

CommandOutput failure(const CommandSpec& command, std::string_view message) {
  return failure(fmt::format("{}: {}", command.name, message));
}

}  // namespace

// The log is held by reference and must outlive the console. Queue entries point into commands_,
// which must therefore not change while they wait.
Console::Console(std::vector<CommandSpec> commands, ConsoleLog& log,
                 std::function<void()> on_submit)
    : commands_(std::move(commands)), log_(log), on_submit_(std::move(on_submit)) {}

CommandId Console::submit(App& app, Host& host, std::string_view name,
                          const nlohmann::json& arguments) {
  // This comes before the lookup, so an unknown command is reported to on_submit as well.
  on_submit_();
  const CommandSpec* command = find_command(commands_, name);
  // A failure is queued like a command, so it gets an id and its result keeps its place in the
  // order.
  if (!command) return enqueue({failure(fmt::format("Unknown command \"{}\".", name))}, app, host);
  return enqueue(checked(*command, arguments_from_json(*command, arguments)), app, host);
}

CommandId Console::submit(App& app, Host& host, std::string_view name,
                          const CommandArgs& arguments) {
  // Going through JSON puts these arguments through the same checks as an agent's.
  return submit(app, host, name, arguments_to_json(arguments));
}

CommandId Console::run_line(App& app, Host& host, std::string_view line) {
  line = optext::trim(line);
  // An empty line still gets an id and an empty, successful result, but nothing is logged.
  if (line.empty()) return enqueue({CommandOutput{}}, app, host);
  log_.push(LogLevel::Info, fmt::format("> {}", line));
  QueuedCommand entry = parse_line(line);
  entry.log_to_console = true;
  return enqueue(std::move(entry), app, host);
}

void Console::run_queue(App& app, Host& host) {
  while (!queue_.empty()) {
    QueuedCommand& entry = queue_.front();
    if (const auto ran = catch_out_of_memory([&] { advance(entry, app, host); }); !ran) {
      // entry.command is set here: an entry without one already holds its output, and advance does
      // nothing with it.
      entry.state = failure(*entry.command, ran.error());
    }
    auto* output = std::get_if<CommandOutput>(&entry.state);
    // The entry stays at the front, so the next run_queue polls it again before those behind it.
    if (!output) return;
    // This must come before the next step, which moves the output away.
    if (entry.log_to_console) show(*output, host);
    results_.push_back({entry.id, std::move(*output)});
    queue_.pop_front();
  }
}

std::vector<CommandResult> Console::drain_results() { return std::exchange(results_, {}); }

bool Console::handle_capture_answer(Host& host, const DialogResult& answer) {
  // The capture is taken out whatever the answer, so its image is also dropped after a cancelled
  // dialog or a failed write.
  const auto capture = pending_captures_.extract(answer.token);
  if (!capture) return false;
  if (answer.kind != DialogKind::Save || !answer.path) {
    log_.push(LogLevel::Info, "Capture not saved.");
  } else if (const auto written = host.write_file(*answer.path, capture.mapped()); !written) {
    log_.push(LogLevel::Error,
              fmt::format("Could not write {}: {}", *answer.path, written.error()));
  }
  return true;
}

Console::QueuedCommand Console::checked(const CommandSpec& command, Result<CommandArgs> args) {
  if (!args) return {failure(command, args.error()), &command};
  return {std::move(*args), &command};
}

// Takes an entry as far as it can go now: a command that asks to wait is polled at once.
void Console::advance(QueuedCommand& entry, App& app, Host& host) {
  if (const auto* args = std::get_if<CommandArgs>(&entry.state)) {
    if (CommandReply reply = entry.command->handler(app, host, *args)) {
      // `args` points into entry.state, so it is not to be used after this assignment. The new
      // state may be an output or a pending command.
      std::visit([&](auto& next) { entry.state = std::move(next); }, *reply);
    } else {
      entry.state = failure(*entry.command, reply.error());
    }
  }
  if (const auto* poll = std::get_if<PendingCommand>(&entry.state)) {
    if (auto polled = (*poll)(app, host); !polled) {
      entry.state = failure(*entry.command, polled.error());
    } else if (*polled) {
      entry.state = std::move(**polled);
    }
  }
}

Console::QueuedCommand Console::parse_line(std::string_view line) const {
  const std::vector<std::string> words = tokenize_line(line);
  // A line can have no words if what is left after the trim is all console white space. The empty
  // name then finds no command, so the subspan(1) below is not reached without a first word.
  const std::string name = words.empty() ? "" : words.front();
  const CommandSpec* command = find_command(commands_, name);
  if (!command) {
    return {failure(fmt::format("Unknown command \"{}\". Type \"help\" for a list.", name))};
  }
  return checked(*command, parse_arguments(*command, std::span(words).subspan(1)));
}

CommandId Console::enqueue(QueuedCommand entry, App& app, Host& host) {
  const CommandId id = entry.id = next_id_++;
  queue_.push_back(std::move(entry));
  // The command may finish in this call, so its result can be ready to drain before the caller has
  // the id.
  run_queue(app, host);
  return id;
}

void Console::show(const CommandOutput& output, Host& host) {
  if (!output.text.empty()) log_.push(output.ok ? LogLevel::Info : LogLevel::Error, output.text);
  if (!output.image) return;
  const DialogToken token = ++last_capture_token_;
  // The image is copied because the output itself goes on to the results. It is stored before the
  // dialog is requested, so the answer finds it under its token.
  pending_captures_.emplace(token, output.image->png);
  const FileFilter png{"PNG image", {"png"}};
  host.request_dialog(
      {SaveFileDialog{"Save capture", output.file_name.value_or("capture.png"), {png}}, token});
}

}  // namespace quorvane
