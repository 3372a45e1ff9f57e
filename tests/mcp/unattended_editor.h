// The real program with no display and its MCP server on, and a connection to it.
#pragma once

#include <nlohmann/json.hpp>

#include "mcp/server.h"
#include "mcp/tests/client.h"
#include "mcp/tests/support.h"
#include "support/process.h"

namespace quorvane::test {

class UnattendedEditor {
 public:
  explicit UnattendedEditor(const Environment& environment = {})
      : process(start(environment, folder)) {
    if (!eventually([&] { return process.errors().find("[mcp] ") != std::string::npos; })) {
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

 private:
  static Process start(const Environment& environment, const TemporaryFolder& folder) {
    isolate_network();
    return Process({QUORVANE_PROGRAM, "--mcp"}, environment, folder.path());
  }
};

}  // namespace quorvane::test
