// Commands and their outputs as the Model Context Protocol's tools and tool results.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>

#include "console/command.h"

namespace quorvane {

// "doc_open" for doc.open.
std::string tool_name(const CommandSpec& command);

// One tool, with a draft-07 schema of its arguments.
nlohmann::json command_tool_json(const CommandSpec& command);

// The result of "tools/list": every command that is not console-only.
nlohmann::json tools_list_json(std::span<const CommandSpec> commands);

// The result of "tools/call": the image, then the text.
nlohmann::json tool_result_json(const CommandOutput& output);

// RFC 4648, padded, on one line.
std::string base64_encode(ByteSpan bytes);

}  // namespace quorvane
