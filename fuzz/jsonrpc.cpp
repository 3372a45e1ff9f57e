// The body of a request to the MCP endpoint, with the editor's real tools. A tool call is answered
// with a fixed reply, so that only the protocol and the argument checks are reached.
#include <nlohmann/json.hpp>

#include "commands/command_table.h"
#include "console/arguments.h"
#include "mcp/protocol/endpoint.h"
#include "round_trip.h"

namespace {

const quorvane::McpContext context{
    quorvane::ServerInfo(quorvane::build_command_table()),
    [](const std::string&, quorvane::CommandArgs arguments) {
      return quorvane::CommandOutput{.text = quorvane::arguments_to_json(arguments).dump(
                                         -1, ' ', false, nlohmann::json::error_handler_t::replace)};
    }};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const quorvane::HttpRequest request{.method = "POST",
                                      .target = "/mcp",
                                      .headers = {{"accept", "application/json, text/event-stream"},
                                                  {"content-type", "application/json"}},
                                      .body = std::string(fuzz::as_text(data, size))};
  (void)quorvane::handle_http_request(request, context);
  return 0;
}
