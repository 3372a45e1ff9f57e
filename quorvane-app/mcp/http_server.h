// An HTTP/1.1 server on the loopback address, with a thread for each connection.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <system_error>
#include <thread>

#include "mcp/protocol/http.h"
#include "system/descriptor.h"

namespace quorvane {

class StopSignal;

// Called from many threads at once.
using HttpHandler = std::function<HttpReply(const HttpRequest&)>;

// A request that reaches the handler is answered even when the server stops meanwhile, so one
// whose connection closes unanswered has had no effect.
class HttpServer {
 public:
  explicit HttpServer(HttpHandler handler) : handler_(std::move(handler)) {}
  // Stops, and waits for the handlers that still run.
  ~HttpServer() { stop(); }

  // Listens on 127.0.0.1 and gives the port, which the system picks when `port` is 0.
  Result<std::uint16_t, std::error_code> start(std::uint16_t port);

  // Frees the port and takes no further request, on old connections either. Waits for no handler.
  void stop();

  bool is_running() const { return listener_.joinable(); }

 private:
  void accept_connections(Descriptor socket);
  void start_connection(Descriptor socket);

  HttpHandler handler_;
  std::shared_ptr<StopSignal> stop_signal_;  // Of this run: a connection may outlive it.
  std::thread listener_;
  std::list<std::future<void>> connections_;  // The listener's alone while it runs.
};

}  // namespace quorvane
