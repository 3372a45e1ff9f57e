// A typed console line: split into words, matched to a command and its arguments checked, as the
// run queue does before anything runs.
#include <nlohmann/json.hpp>

#include "commands/command_table.h"
#include "console/arguments.h"
#include "console/help.h"
#include "round_trip.h"

namespace {

const std::vector<quorvane::CommandSpec> commands = quorvane::build_command_table();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = quorvane::tokenize_line(fuzz::as_text(data, size));
  if (words.empty()) return 0;
  const quorvane::CommandSpec* command = quorvane::find_command(commands, words.front());
  if (!command) return 0;
  const auto arguments = quorvane::parse_arguments(*command, std::span(words).subspan(1));
  if (arguments) (void)quorvane::arguments_to_json(*arguments);
  (void)quorvane::command_help(*command);
  return 0;
}
