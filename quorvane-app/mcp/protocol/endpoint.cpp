#include "mcp/protocol/endpoint.h"

#include <optext/words.h>

#include <algorithm>

#include "mcp/protocol/json.h"
#include "mcp/protocol/jsonrpc.h"

namespace quorvane {
namespace {

constexpr std::string_view json_type = "application/json";
constexpr std::size_t npos = std::string_view::npos;

HttpReply refusal(HttpStatus status, RpcCode code, std::string message) {
  return {status, json_text(error_response(nullptr, {code, std::move(message)}))};
}

std::string_view before(std::string_view text, char end) { return text.substr(0, text.find(end)); }

// `authority` is a lower-case host name, perhaps with a port.
bool is_loopback(std::string_view authority) {
  const std::size_t colon = authority.find_last_not_of("0123456789");
  if (colon != npos && authority[colon] == ':') authority = authority.substr(0, colon);
  return authority == "127.0.0.1" || authority == "localhost" || authority == "[::1]";
}

std::string_view without_scheme(std::string_view origin) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (origin.starts_with(scheme)) return origin.substr(scheme.size());
  }
  return origin;
}

// A web page can point its own name at the loopback address, but its browser still tells that name.
bool names_another_host(const HttpHeader& header) {
  if (header.name == "host") return !is_loopback(ascii_lowercase(header.value));
  if (header.name == "origin") return !is_loopback(without_scheme(ascii_lowercase(header.value)));
  return false;
}

bool accepts_both_types(const std::string* accept) {
  return accept && accept->find(json_type) != npos && accept->find("text/event-stream") != npos;
}

bool is_json_content_type(const std::string* content_type) {
  return content_type && ascii_lowercase(optext::trim(before(*content_type, ';'))) == json_type;
}

std::optional<HttpReply> refuse_head(const HttpRequest& request) {
  if (std::ranges::any_of(request.headers, names_another_host)) {
    return refusal(HttpStatus::Forbidden, RpcCode::Refused,
                   "Forbidden: Host and Origin must be local");
  }
  if (before(request.target, '?') != "/mcp") return HttpReply{HttpStatus::NotFound};
  if (request.method != "POST") return HttpReply{HttpStatus::MethodNotAllowed};
  if (!accepts_both_types(header_value(request, "accept"))) {
    return refusal(
        HttpStatus::NotAcceptable, RpcCode::Refused,
        "Not Acceptable: Client must accept both application/json and text/event-stream");
  }
  if (!is_json_content_type(header_value(request, "content-type"))) {
    return refusal(HttpStatus::UnsupportedMediaType, RpcCode::Refused,
                   "Unsupported Media Type: Content-Type must be application/json");
  }
  return std::nullopt;
}

// An "initialize" negotiates the version, so it is not held to the header.
std::optional<HttpReply> refuse_messages(std::span<const JsonRpcMessage> messages,
                                         const std::string* version) {
  if (has_initialize_request(messages)) {
    if (messages.size() == 1) return std::nullopt;
    return refusal(HttpStatus::BadRequest, RpcCode::InvalidRequest,
                   "Invalid Request: Only one initialization request is allowed");
  }
  if (!version || is_supported_version(*version)) return std::nullopt;
  return refusal(
      HttpStatus::BadRequest, RpcCode::Refused,
      fmt::format("Bad Request: Unsupported protocol version: {} (supported versions: {})",
                  *version, optext::join(protocol_versions, ", ")));
}

}  // namespace

HttpReply handle_http_request(const HttpRequest& request, const McpContext& context) {
  if (auto refused = refuse_head(request)) return *refused;

  const auto body = parse_json(request.body);
  if (!body) {
    return refusal(HttpStatus::BadRequest, RpcCode::ParseError, "Parse error: Invalid JSON");
  }
  const auto messages = parse_jsonrpc_batch(*body);
  if (!messages) {
    return refusal(HttpStatus::BadRequest, RpcCode::ParseError,
                   "Parse error: Invalid JSON-RPC message");
  }
  if (auto refused = refuse_messages(*messages, header_value(request, "mcp-protocol-version"))) {
    return *refused;
  }

  const nlohmann::json responses = answer_messages(*messages, context);
  if (responses.empty()) return {HttpStatus::Accepted};
  return {HttpStatus::Ok, json_text(responses.size() == 1 ? responses.front() : responses)};
}

}  // namespace quorvane
