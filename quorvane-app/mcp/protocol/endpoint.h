// The /mcp endpoint: from one HTTP request to its reply, with no socket in between.
#pragma once

#include "mcp/protocol/context.h"
#include "mcp/protocol/http.h"

namespace quorvane {

// Safe on any request. Nothing of a refused request runs.
HttpReply handle_http_request(const HttpRequest& request, const McpContext& context);

}  // namespace quorvane
