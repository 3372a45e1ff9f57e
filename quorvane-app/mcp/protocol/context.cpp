#include "mcp/protocol/context.h"

#include "console/mcp_json.h"

namespace quorvane {

std::vector<ToolSpec> tools_from_commands(std::span<const CommandSpec> commands) {
  std::vector<ToolSpec> tools;
  for (const CommandSpec& command : commands) {
    if (command.console_only) continue;
    tools.push_back({tool_name(command), std::string(command.name), command.params});
  }
  return tools;
}

ServerInfo::ServerInfo(std::span<const CommandSpec> commands)
    : tools(tools_from_commands(commands)), tools_list(tools_list_json(commands)) {}

}  // namespace quorvane
