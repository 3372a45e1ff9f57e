// The MCP server as the UI thread sees it: a switch, tool calls to run and replies to send.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "console/console.h"
#include "host/host.h"
#include "mcp/http_server.h"
#include "mcp/request_channel.h"

namespace quorvane {

inline constexpr std::uint16_t mcp_port = 8767;

// Each frame: drain_requests, and for each request Console::submit and add_pending; then, once the
// queue has run, send_replies with Console::drain_results.
class McpServer final : public McpControl {
 public:
  // Binds nothing. `wake` asks for a frame, from any thread, until the server is destroyed. With
  // port 0 the system picks one.
  McpServer(std::span<const CommandSpec> commands, std::uint16_t port, std::function<void()> wake);
  // The calls that still wait are told that the app is not available.
  ~McpServer() override;

  bool is_running() const override { return http_.is_running(); }
  void set_enabled(bool on, ConsoleLog& log) override;
  std::string connect_command() const override;

  std::uint16_t port() const { return port_; }

  // The tool calls that arrived, oldest first, also after the server was switched off.
  std::vector<McpRequest> drain_requests() { return channel_.drain(); }
  void add_pending(CommandId id, McpReply reply);
  // Answers the pending calls among these results, and drops the rest.
  void send_replies(std::vector<CommandResult> results);

 private:
  void start(ConsoleLog& log);
  std::string url() const;

  std::uint16_t port_;
  RequestChannel channel_;
  std::map<CommandId, McpReply> pending_;
  HttpServer http_;  // Last, since its threads use the channel.
};

}  // namespace quorvane
