/*
 * Sorts parsed JSON into requests, notifications and responses, and turns the requests into
 * response objects. A body goes through parse_jsonrpc_batch, which hands its values to
 * parse_jsonrpc_message and gives up at the first invalid one, so a bad batch yields no messages
 * to run. The messages hold pointers and views into the parsed body, which must therefore outlive
 * them.
 */
#include "mcp/protocol/jsonrpc.h"

#include <algorithm>
#include <cmath>

#include "mcp/protocol/json.h"

namespace quorvane {
namespace {

using nlohmann::json;

constexpr std::string_view jsonrpc_version = "2.0";

bool is_valid_id(const json& id) {
  // A float passes when it has no fraction: 1.0 is an id, 1.5 is not.
  if (id.is_number_float()) return std::floor(id.get<double>()) == id.get<double>();
  return id.is_string() || id.is_number_integer();
}

// Whether the message has no members but "jsonrpc", "id" and these.
bool has_only(const json& message, std::initializer_list<std::string_view> names) {
  // Keys of an object are unique, so each count is 0 or 1. A call with "jsonrpc", "method" and one
  // foreign member gives 2 against a size of 3, and fails.
  std::size_t known = message.count("jsonrpc") + message.count("id");
  for (const std::string_view name : names) known += message.count(name);
  return known == message.size();
}

bool is_call(const json& message) {
  // Params may be absent, but a null written out is refused.
  return member(message, "method").is_string() && has_only(message, {"method", "params"}) &&
         (!message.contains("params") || member(message, "params").is_object());
}

bool is_result_response(const json& message) {
  return member(message, "result").is_object() && has_only(message, {"result"}) &&
         message.contains("id");
}

bool is_error_response(const json& message) {
  const json& error = member(message, "error");
  return member(error, "code").is_number_integer() && member(error, "message").is_string() &&
         has_only(message, {"error"});
}

json answer_request(const JsonRpcMessage& request, const McpContext& context) {
  // Both pointers are set here: a message has an id only if it came from the call branch of
  // parse_jsonrpc_message, which sets params too.
  MethodResult result = handle_method(context, request.method, *request.params);
  if (!result) return error_response(*request.id, result.error());
  return {{"id", *request.id}, {"jsonrpc", jsonrpc_version}, {"result", std::move(*result)}};
}

}  // namespace

std::optional<JsonRpcMessage> parse_jsonrpc_message(const json& value) {
  // Compared as JSON values, so the number 2.0 does not pass for the string.
  if (member(value, "jsonrpc") != json(jsonrpc_version)) return std::nullopt;
  const json* id = value.contains("id") ? &member(value, "id") : nullptr;
  if (id && !is_valid_id(*id)) return std::nullopt;
  if (is_call(value)) {
    return JsonRpcMessage{id, member(value, "method").get_ref<const std::string&>(),
                          &member(value, "params")};
  }
  // A response loses even its id here, so answer_messages passes over it as it does over a
  // notification.
  if (is_result_response(value) || is_error_response(value)) return JsonRpcMessage{};
  return std::nullopt;
}

std::optional<std::vector<JsonRpcMessage>> parse_jsonrpc_batch(const json& body) {
  // A single message is viewed in place as a span of one. A copy would leave the messages pointing
  // into a temporary.
  const std::span<const json> values =
      body.is_array() ? std::span(body.get_ref<const json::array_t&>()) : std::span(&body, 1);
  std::vector<JsonRpcMessage> messages;
  for (const json& value : values) {
    const std::optional<JsonRpcMessage> message = parse_jsonrpc_message(value);
    if (!message) return std::nullopt;
    messages.push_back(*message);
  }
  return messages;
}

bool has_initialize_request(std::span<const JsonRpcMessage> messages) {
  return std::ranges::any_of(messages, [](const JsonRpcMessage& message) {
    // The id comes first because a response has a null params pointer.
    return message.id && message.method == "initialize" && check_initialize_params(*message.params);
  });
}

json answer_messages(std::span<const JsonRpcMessage> messages, const McpContext& context) {
  json responses = json::array();
  for (const JsonRpcMessage& message : messages) {
    if (message.id) responses.push_back(answer_request(message, context));
  }
  return responses;
}

json error_response(const json& id, const RpcError& error) {
  return {{"error", {{"code", error.code}, {"message", error.message}}},
          {"id", id},
          {"jsonrpc", jsonrpc_version}};
}

}  // namespace quorvane
