/*
 * Turns command specs into tool descriptions and command outputs into tool results, as JSON
 * values. A tool's input schema is put together from one property for each parameter, and a
 * listing collects the tools. Results take another path: an image's bytes pass through the base64
 * encoder before they join the text.
 */
#include "console/mcp_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace quorvane {
namespace {

using nlohmann::json;

json property_json(const ParamSpec& param) {
  const bool is_enum = param.kind == ParamKind::Enum;
  json property = {{"description", param.description},
                   {"type", kind_word(is_enum ? ParamKind::String : param.kind)}};
  // An enum is declared as a string, and its words are the values allowed.
  if (is_enum) property["enum"] = param.words;
  return property;
}

json schema_json(const CommandSpec& command) {
  json schema = {{"$schema", "http://json-schema.org/draft-07/schema#"},
                 {"properties", json::object()},
                 {"type", "object"}};
  if (!command.params.empty()) schema["additionalProperties"] = false;
  for (const ParamSpec& param : command.params) {
    schema["properties"][std::string(param.name)] = property_json(param);
    // The first push turns the absent entry into an array, so a command without required
    // parameters has no "required" key at all.
    if (param.required) schema["required"].push_back(param.name);
  }
  return schema;
}

json text_item(std::string_view text) { return {{"text", text}, {"type", "text"}}; }

}  // namespace

std::string tool_name(const CommandSpec& command) {
  std::string name(command.name);
  std::ranges::replace(name, '.', '_');
  return name;
}

json command_tool_json(const CommandSpec& command) {
  return {{"description", command.description},
          {"execution", {{"taskSupport", "forbidden"}}},
          {"inputSchema", schema_json(command)},
          {"name", tool_name(command)}};
}

json tools_list_json(std::span<const CommandSpec> commands) {
  json tools = json::array();
  for (const CommandSpec& command : commands) {
    if (!command.console_only) tools.push_back(command_tool_json(command));
  }
  return {{"tools", std::move(tools)}};
}

json tool_result_json(const CommandOutput& output) {
  json content = json::array();
  if (output.image) {
    content.push_back(
        {{"data", base64_encode(output.image->png)}, {"mimeType", "image/png"}, {"type", "image"}});
  }
  if (!output.text.empty()) content.push_back(text_item(output.text));
  // The content list is never empty: an output without image or text still gets one word that
  // follows `ok`.
  if (content.empty()) content.push_back(text_item(output.ok ? "OK" : "Error"));
  return {{"content", std::move(content)}, {"isError", !output.ok}};
}

std::string base64_encode(ByteSpan bytes) {
  constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  // Four characters for each group of three bytes, a started one included: 4 bytes give (4 + 2) /
  // 3 * 4 = 8.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    // Bytes missing from the last group count as zero, which keeps the others in the high bits.
    for (std::size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[at + i] : 0u);
    for (std::size_t i = 0; i < 4; ++i) {
      // `count` bytes fill count + 1 characters and the rest is padding: the single byte 0x4D
      // gives "TQ==".
      text += i <= count ? alphabet[group >> (18 - 6 * i) & 63] : '=';
    }
  }
  return text;
}

}  // namespace quorvane
