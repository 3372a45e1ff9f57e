// The groups that make up the registry, each in the source file of its name.
#pragma once

#include <vector>

#include "console/command.h"

namespace quorvane {

std::vector<CommandSpec> app_commands();
std::vector<CommandSpec> capture_commands();
std::vector<CommandSpec> colour_commands();
std::vector<CommandSpec> console_commands();
std::vector<CommandSpec> doc_commands();
std::vector<CommandSpec> export_commands();
std::vector<CommandSpec> font_commands();
std::vector<CommandSpec> line_commands();
std::vector<CommandSpec> orbit_commands();
std::vector<CommandSpec> sdf_atlas_commands();
std::vector<CommandSpec> sound_commands();
std::vector<CommandSpec> tool_commands();
std::vector<CommandSpec> view_commands();

}  // namespace quorvane
