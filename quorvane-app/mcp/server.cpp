/*
 * Joins the HTTP server to the UI thread. A tool call enters through the handler and blocks in the
 * channel until the UI thread has drained it, run it and set its reply, which pending_ holds by
 * command id in the meantime. Switching off stops only HTTP; the channel closes in the destructor,
 * so the server can be switched on again.
 */
#include "mcp/server.h"

#include <cstdio>

#include "mcp/protocol/endpoint.h"

namespace quorvane {
namespace {

constexpr std::chrono::seconds reply_timeout{120};

HttpHandler mcp_handler(std::span<const CommandSpec> commands, RequestChannel& channel) {
  // Holds the channel by reference, so the channel must outlive the handler that this ends up in.
  const auto run_command = [&channel](const std::string& command, CommandArgs arguments) {
    return channel.call(command, std::move(arguments), reply_timeout);
  };
  return [context = McpContext{ServerInfo(commands), run_command}](const HttpRequest& request) {
    return handle_http_request(request, context);
  };
}

std::string address(std::uint16_t port) { return fmt::format("127.0.0.1:{}", port); }

void report(ConsoleLog& log, LogLevel level, std::string line) {
  // Printed first, because the push moves the line away.
  std::fprintf(stderr, "[mcp] %s\n", line.c_str());
  log.push(level, std::move(line));
}

}  // namespace

McpServer::McpServer(std::span<const CommandSpec> commands, std::uint16_t port,
                     std::function<void()> wake)
    : port_(port), channel_(std::move(wake)), http_(mcp_handler(commands, channel_)) {}

McpServer::~McpServer() {
  http_.stop();
  channel_.close();
  // Destroying an unset promise ends the wait of its call, if that still goes on.
  pending_.clear();
}

void McpServer::set_enabled(bool on, ConsoleLog& log) {
  if (on == is_running()) return;
  if (on) return start(log);
  http_.stop();
  report(log, LogLevel::Info, "MCP server stopped.");
}

std::string McpServer::connect_command() const {
  return fmt::format("claude mcp add --transport http quorvane {}", url());
}

void McpServer::add_pending(CommandId id, McpReply reply) {
  // Should an id come twice, the older reply is dropped, and its call ends as unavailable.
  pending_.insert_or_assign(id, std::move(reply));
}

void McpServer::send_replies(std::vector<CommandResult> results) {
  for (CommandResult& result : results) {
    // Taking the entry out means that a reply is set once. A result that no call waits for finds
    // no entry and is skipped.
    if (auto reply = pending_.extract(result.id))
      reply.mapped().set_value(std::move(result.output));
  }
}

void McpServer::start(ConsoleLog& log) {
  if (const auto bound = http_.start(port_)) {
    // After a start with port 0 this keeps the port that the system chose, so the next start asks
    // for the same one and the connect command stays valid.
    port_ = *bound;
    report(log, LogLevel::Info, fmt::format("MCP server listening at {}", url()));
    report(log, LogLevel::Info, fmt::format("Connect Claude Code:  {}", connect_command()));
  } else if (bound.error() == std::errc::address_in_use) {
    report(
        log, LogLevel::Error,
        fmt::format("MCP server error: {} is already in use — another Quorvane with its server on?",
                    address(port_)));
  } else {
    report(log, LogLevel::Error, fmt::format("MCP server error: {}", bound.error().message()));
  }
}

std::string McpServer::url() const { return fmt::format("http://{}/mcp", address(port_)); }

}  // namespace quorvane
