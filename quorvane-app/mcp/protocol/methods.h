// The four methods of the Model Context Protocol that the editor serves. None keeps any state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "mcp/protocol/context.h"

namespace quorvane {

// The first is the default.
inline constexpr std::array<std::string_view, 5> protocol_versions = {
    "2025-11-25", "2025-06-18", "2025-03-26", "2024-11-05", "2024-10-07"};

bool is_supported_version(std::string_view version);

enum class RpcCode : std::int64_t {
  ParseError = -32700,
  InvalidRequest = -32600,
  MethodNotFound = -32601,
  InternalError = -32603,
  Refused = -32000,
};

struct RpcError {
  RpcCode code;
  std::string message;
};

// Whatever goes wrong inside a tool call is a result, with "isError" set.
using MethodResult = Result<nlohmann::json, RpcError>;

// `params` is an object, or null when the request had none.
MethodResult handle_method(const McpContext& context, std::string_view method,
                           const nlohmann::json& params);

// The protocol version that complete "initialize" params ask for; none when they are incomplete.
std::optional<std::string_view> check_initialize_params(const nlohmann::json& params);

}  // namespace quorvane
