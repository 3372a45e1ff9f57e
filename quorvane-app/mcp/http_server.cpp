#include "mcp/http_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>

#include "mcp/http_connection.h"
#include "mcp/socket.h"

namespace quorvane {
namespace {

using namespace std::chrono_literals;

constexpr int backlog = 128;
constexpr auto pause_after_failure = 100ms;

// A dialog's process must not inherit a socket: it would hold the port.
constexpr int socket_flags = SOCK_CLOEXEC | SOCK_NONBLOCK;

void check(int result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
}

// Sets `port` to the one that was bound. Throws std::system_error.
Descriptor listen_on_loopback(std::uint16_t& port) {
  Descriptor socket(::socket(AF_INET, SOCK_STREAM | socket_flags, 0));
  check(socket.get());
  // The connections of an earlier run must not keep the port from us.
  const int on = 1;
  check(::setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on));
  sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
  socklen_t size = sizeof address;
  check(::bind(socket.get(), reinterpret_cast<sockaddr*>(&address), size));
  check(::listen(socket.get(), backlog));
  check(::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size));
  port = ntohs(address.sin_port);
  return socket;
}

}  // namespace

Result<std::uint16_t, std::error_code> HttpServer::start(std::uint16_t port) {
  stop();
  try {
    stop_signal_ = std::make_shared<StopSignal>();
    listener_ = std::thread(&HttpServer::accept_connections, this, listen_on_loopback(port));
    return port;
  } catch (const std::system_error& error) {
    return tl::make_unexpected(error.code());
  }
}

void HttpServer::stop() {
  if (!is_running()) return;
  stop_signal_->raise();
  listener_.join();
}

void HttpServer::accept_connections(Descriptor socket) {
  ::pthread_setname_np(::pthread_self(), "mcp-server");
  while (!stop_signal_->is_raised()) {
    if (!stop_signal_->wait_for(socket, POLLIN, std::nullopt)) continue;
    Descriptor accepted(::accept4(socket.get(), nullptr, nullptr, socket_flags));
    if (accepted) {
      start_connection(std::move(accepted));
    } else if (errno != EAGAIN) {
      report_request_failure(system_failure().value());
      stop_signal_->wait(pause_after_failure);
    }
  }
}

void HttpServer::start_connection(Descriptor socket) {
  connections_.remove_if(
      [](const auto& thread) { return thread.wait_for(0s) == std::future_status::ready; });
  const auto shared = std::make_shared<Socket>(std::move(socket), stop_signal_);
  try {
    connections_.push_back(std::async(std::launch::async, [this, shared] {
      ::pthread_setname_np(::pthread_self(), "mcp-request");
      Socket own = std::move(*shared);  // Closed on return, not when the thread is cleared away.
      serve_connection(own, handler_);
    }));
  } catch (const std::system_error& error) {
    fail_request(*shared, error.what());
  }
}

}  // namespace quorvane
