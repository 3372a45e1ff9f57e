// JSON-RPC 2.0: what each message of a body is, and the responses to those that are requests.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "mcp/protocol/methods.h"

namespace quorvane {

// Points into the parsed body. Only a request has an id: the server acts on no notification and
// waits for no response.
struct JsonRpcMessage {
  const nlohmann::json* id = nullptr;
  std::string_view method{};
  const nlohmann::json* params = nullptr;  // Of a request: an object, or a JSON null for none.
};

// None when the value is not a request, a notification or a response.
std::optional<JsonRpcMessage> parse_jsonrpc_message(const nlohmann::json& value);

// The messages of an array, or the one message that any other body is. None when one is invalid.
std::optional<std::vector<JsonRpcMessage>> parse_jsonrpc_batch(const nlohmann::json& body);

// An "initialize" with incomplete params does not count.
bool has_initialize_request(std::span<const JsonRpcMessage> messages);

// Runs the requests one after another, and gives the array of their responses.
nlohmann::json answer_messages(std::span<const JsonRpcMessage> messages, const McpContext& context);

nlohmann::json error_response(const nlohmann::json& id, const RpcError& error);

}  // namespace quorvane
