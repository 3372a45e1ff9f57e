/*
 * Turns command specs into plain text for a person. The one-line usage is the base: the detailed
 * help and the command list both begin with it, so a change to its form shows in both.
 */
#include "console/help.h"

#include <optext/words.h>

namespace quorvane {

std::string command_usage(const CommandSpec& command) {
  std::string usage(command.name);
  for (const ParamSpec& param : command.params) {
    if (param.required) {
      usage += fmt::format(" <{}>", param.name);
    } else if (param.name == "target") {
      usage += " [target]";
    } else {
      // An optional `force` gives " [--force]", while an optional `target` above stays a bare word
      // without dashes.
      usage += fmt::format(" [--{}]", param.name);
    }
  }
  return usage;
}

std::string command_help(const CommandSpec& command) {
  std::string help = fmt::format("{}\n  {}", command_usage(command), command.description);
  for (const ParamSpec& param : command.params) {
    const std::string words =
        param.words.empty() ? "" : fmt::format(" ({})", optext::join(param.words, ", "));
    help += fmt::format("\n  - {} ({}, {}){}: {}", param.name, kind_word(param.kind),
                        param.required ? "required" : "optional", words, param.description);
  }
  return help;
}

std::string command_list_help(std::span<const CommandSpec> commands) {
  std::vector<std::string> lines;
  for (const CommandSpec& command : commands) {
    // Pads the usage to 34 columns. A longer one is not cut and pushes its description right.
    lines.push_back(fmt::format("  {:<34} {}", command_usage(command), command.description));
  }
  return optext::join(lines, "\n");
}

}  // namespace quorvane
