// The real program with no display and its MCP server on, and a connection to it.
#pragma once

#include <nlohmann/json.hpp>

#include "mcp/server.h"
#include "mcp/tests/client.h"
#include "mcp/tests/support.h"
#include "support/mcp_port.h"

namespace quorvane::test {

static_assert(test::mcp_port == quorvane::mcp_port);

class UnattendedEditor {
 public:
  explicit UnattendedEditor(const Environment& environment = {})
      : process(start_with_server({}, environment, folder.path())) {
    if (!serves_mcp(process)) {
      throw std::runtime_error("the editor did not start: " + process.errors());
    }
    client.connect(mcp_port);
  }

  // A method's result. Throws when there is none.
  nlohmann::json request(std::string_view method, const nlohmann::json& params) {
    const Reply reply = client.exchange(post_text(request_text(method, params)));
    return nlohmann::json::parse(reply.body).at("result");
  }

  // The text of a tool's result. Throws when the tool fails.
  std::string call(std::string_view tool,
                   const nlohmann::json& arguments = nlohmann::json::object()) {
    const nlohmann::json result = request("tools/call", {{"name", tool}, {"arguments", arguments}});
    if (result.at("isError")) throw std::runtime_error(result.dump());
    return result.at("content").back().at("text");
  }

  TemporaryFolder folder;
  Process process;
  Client client;
};

}  // namespace quorvane::test
