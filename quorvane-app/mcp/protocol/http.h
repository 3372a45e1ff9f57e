// An HTTP request and its reply as plain values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

struct HttpHeader {
  std::string name;  // In lower case.
  std::string value;
};

struct HttpRequest {
  std::string method;
  std::string target;               // The path and the query, as sent.
  std::vector<HttpHeader> headers;  // In the order received.
  std::string body;
};

enum class HttpStatus : std::uint16_t {
  Ok = 200,
  Accepted = 202,
  BadRequest = 400,
  Forbidden = 403,
  NotFound = 404,
  MethodNotAllowed = 405,  // Sent with "Allow: POST".
  NotAcceptable = 406,
  UnsupportedMediaType = 415,
  InternalServerError = 500,
};

struct HttpReply {
  HttpStatus status;
  std::string body{};  // Empty, or a JSON text.
};

// The value of the first header of that lower-case name; null when there is none.
inline const std::string* header_value(const HttpRequest& request, std::string_view name) {
  for (const HttpHeader& header : request.headers) {
    if (header.name == name) return &header.value;
  }
  return nullptr;
}

}  // namespace quorvane
