#include "launch.h"

#include <optext/numbers.h>
#include <optext/utf8.h>
#include <optext/words.h>

#include <cstdlib>
#include <ranges>

namespace quorvane {
namespace {

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::vector<std::string> split_commands(std::string_view script) {
  std::vector<std::string> commands;
  for (const auto piece : std::views::split(script, ';')) {
    const std::string_view command = optext::trim({piece.begin(), piece.end()});
    if (!command.empty()) commands.emplace_back(command);
  }
  return commands;
}

}  // namespace

Launch read_launch(std::span<char* const> arguments) {
  Launch launch;
  for (const std::string_view argument : arguments) {
    if (argument == "--mcp") {
      launch.mcp = true;
    } else {
      launch.paths.emplace_back(argument);
    }
  }
  launch.select = optext::parse_integer<std::uint64_t>(variable("QUORVANE_SELECT").value_or(""));
  launch.about = variable("QUORVANE_ABOUT") == "1";
  launch.screenshot_path = variable("QUORVANE_SCREENSHOT");
  if (const auto script = variable("QUORVANE_COMMANDS"); script && optext::is_utf8(*script)) {
    launch.commands = split_commands(*script);
    launch.commands_out = variable("QUORVANE_COMMANDS_OUT").value_or(".");
  }
  return launch;
}

}  // namespace quorvane
