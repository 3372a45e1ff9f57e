// What the protocol needs of the editor: its tools, and a way to run one.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "console/command.h"

namespace quorvane {

struct ToolSpec {
  std::string name;     // "doc_open"
  std::string command;  // "doc.open"
  std::vector<ParamSpec> params;
};

// One tool for each command that is not console-only.
std::vector<ToolSpec> tools_from_commands(std::span<const CommandSpec> commands);

// Never changed once made, so every thread may read it.
struct ServerInfo {
  explicit ServerInfo(std::span<const CommandSpec> commands);

  std::vector<ToolSpec> tools;
  nlohmann::json tools_list;  // The result of "tools/list".
};

struct McpContext {
  ServerInfo info;
  // Runs a command, by its dotted name, to its end. Called from many threads at once.
  std::function<CommandOutput(const std::string& command, CommandArgs arguments)> run_command;
};

}  // namespace quorvane
