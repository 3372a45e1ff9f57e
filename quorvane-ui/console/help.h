// The texts that describe commands to a person.
#pragma once

#include <span>
#include <string>

#include "console/command.h"

namespace quorvane {

// One line, such as "doc.open <path> [--force]".
std::string command_usage(const CommandSpec& command);

// The usage, the description and a line for each parameter.
std::string command_help(const CommandSpec& command);

// A line for each command, with its usage and description.
std::string command_list_help(std::span<const CommandSpec> commands);

}  // namespace quorvane
