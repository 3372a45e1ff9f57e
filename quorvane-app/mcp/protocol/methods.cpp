/*
 * Carries out ping, initialize, tools/list and tools/call on params that are already parsed. A
 * tool call goes from call_tool to run_tool, which finds the tool, checks the arguments against
 * its declaration and hands the command to context.run_command. Problems leave by two routes: a
 * malformed request becomes an RpcError, while an unknown tool or a bad argument becomes a
 * CommandOutput with ok false, which travels as an ordinary result.
 */
#include "mcp/protocol/methods.h"

#include <builtin/files.h>
#include <optext/words.h>

#include <algorithm>

#include "console/mcp_json.h"
#include "mcp/protocol/json.h"

namespace quorvane {
namespace {

using nlohmann::json;

MethodResult method_error(RpcCode code, std::string message) {
  return tl::make_unexpected(RpcError{code, std::move(message)});
}

MethodResult initialize(const json& params) {
  const std::optional<std::string_view> requested = check_initialize_params(params);
  if (!requested) {
    return method_error(
        RpcCode::InternalError,
        "Invalid initialize request: params needs protocolVersion, capabilities and clientInfo");
  }
  // An unknown version is no error: a client that asks for 1999-01-01 is offered 2025-11-25, and
  // is left to decide whether to go on.
  return json{
      {"capabilities", {{"tools", {{"listChanged", true}}}}},
      {"instructions", builtin::file("assets/agent-instructions.md")},
      {"protocolVersion", is_supported_version(*requested) ? *requested : protocol_versions[0]},
      {"serverInfo", {{"name", "quorvane"}, {"version", program_version}}}};
}

Result<ArgValue> enum_argument(const ParamSpec& param, const json& value) {
  // The join gives the inner quotes and the format the outer ones, so the words a and b read 'a' |
  // 'b'.
  const std::string words = fmt::format("'{}'", optext::join(param.words, "' | '"));
  if (!value.is_string()) return fail("Expected {}, received {}", words, value.type_name());
  const auto& word = value.get_ref<const std::string&>();
  // The match is exact, so 'A' does not pass for 'a'.
  if (std::ranges::find(param.words, word) != param.words.end()) return word;
  return fail("Invalid enum value. Expected {}, received '{}'", words, word);
}

Result<ArgValue> argument(const ParamSpec& param, const json& value) {
  if (param.kind == ParamKind::Enum) return enum_argument(param, value);
  if (param.kind == ParamKind::String && value.is_string()) return value.get<std::string>();
  // Integers count as numbers too and become doubles, so 3 is passed on as 3.0. The string "3" is
  // not converted.
  if (param.kind == ParamKind::Number && value.is_number()) return value.get<double>();
  if (param.kind == ParamKind::Boolean && value.is_boolean()) return value.get<bool>();
  return fail("Expected {}, received {}", kind_word(param.kind), value.type_name());
}

// The declared arguments, or all their problems, one a line.
Result<CommandArgs> tool_arguments(const ToolSpec& tool, const json& given) {
  CommandArgs arguments;
  std::vector<std::string> problems;
  // The loop runs over the declared parameters, not the given ones. Undeclared arguments are thus
  // left out without an error, and the problems come in the order of declaration.
  for (const ParamSpec& param : tool.params) {
    // A null value counts as given and fails on its type. When `given` itself is null it contains
    // nothing, so just the required parameters are reported.
    if (!given.contains(param.name)) {
      if (param.required) problems.push_back(fmt::format("Required at {}", param.name));
    } else if (auto value = argument(param, member(given, param.name))) {
      arguments.set(param.name, std::move(*value));
    } else {
      problems.push_back(fmt::format("{} at {}", value.error(), param.name));
    }
  }
  if (!problems.empty()) return optext::Failure(optext::join(problems, "\n"));
  return arguments;
}

CommandOutput invalid_call(std::string_view reason) {
  // The code is part of the text only; the response itself carries a result, not a JSON-RPC error.
  return {.text = fmt::format("MCP error -32602: {}", reason), .ok = false};
}

CommandOutput run_tool(const McpContext& context, const std::string& name, const json& given) {
  const auto invalid_arguments = [&](std::string_view problems) {
    return invalid_call(
        fmt::format("Input validation error: Invalid arguments for tool {}: {}", name, problems));
  };
  // Comes before the lookup, so arguments of the wrong shape are reported even when the tool does
  // not exist.
  if (!given.is_null() && !given.is_object()) {
    return invalid_arguments(
        fmt::format("Invalid input: expected object, received {}", given.type_name()));
  }
  const auto tool = std::ranges::find(context.info.tools, name, &ToolSpec::name);
  if (tool == context.info.tools.end()) return invalid_call(fmt::format("Tool {} not found", name));
  Result<CommandArgs> arguments = tool_arguments(*tool, given);
  if (!arguments) return invalid_arguments(arguments.error());
  // The spec keeps the command's name apart from the tool's, so a call of op_set can run op.set.
  return context.run_command(tool->command, std::move(*arguments));
}

MethodResult call_tool(const McpContext& context, const json& params) {
  const json& name = member(params, "name");
  if (!name.is_string()) {
    return method_error(RpcCode::InternalError,
                        "Invalid tools/call request: params.name must be a string");
  }
  return tool_result_json(run_tool(context, name.get<std::string>(), member(params, "arguments")));
}

}  // namespace

bool is_supported_version(std::string_view version) {
  return std::ranges::find(protocol_versions, version) != protocol_versions.end();
}

MethodResult handle_method(const McpContext& context, std::string_view method, const json& params) {
  if (method == "ping") return json::object();
  if (method == "initialize") return initialize(params);
  if (method == "tools/list") return context.info.tools_list;
  if (method == "tools/call") return call_tool(context, params);
  return method_error(RpcCode::MethodNotFound, "Method not found");
}

std::optional<std::string_view> check_initialize_params(const json& params) {
  const json& client = member(params, "clientInfo");
  const json& version = member(params, "protocolVersion");
  if (!member(client, "name").is_string() || !member(client, "version").is_string() ||
      !member(params, "capabilities").is_object() || !version.is_string()) {
    return std::nullopt;
  }
  // A view of the string inside `params`, which must outlive it.
  return version.get_ref<const std::string&>();
}

}  // namespace quorvane
