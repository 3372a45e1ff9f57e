// One HTTP/1.1 connection: its requests are read, handled and answered one after another.
#pragma once

#include <cstddef>
#include <string_view>

#include "mcp/http_server.h"
#include "mcp/socket.h"

namespace quorvane {

// A longer body is cut here.
inline constexpr std::size_t max_body_size = 64 * 1024 * 1024;

// Returns when either side ends the connection.
void serve_connection(Socket& socket, const HttpHandler& handler);

// Writes the reason to standard error.
void report_request_failure(std::string_view reason);

// Reports the reason, and tells the peer that its request failed.
void fail_request(Socket& socket, std::string_view reason);

}  // namespace quorvane
