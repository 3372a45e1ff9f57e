// The registry: every command of the editor.
#pragma once

#include <vector>

#include "console/command.h"

namespace quorvane {

// Sorted by name.
std::vector<CommandSpec> build_command_table();

}  // namespace quorvane
