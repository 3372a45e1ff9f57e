// A blunt HTTP client: it sends whatever bytes a test gives it.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

#include "system/descriptor.h"

namespace quorvane {

// Has no blank line at its end, so more headers can follow.
inline const std::string post_head =
    "POST /mcp HTTP/1.1\r\nAccept: application/json, text/event-stream\r\n"
    "Content-Type: application/json\r\n";

inline std::string post_text(const std::string& body) {
  // The length counts bytes, as HTTP wants, not characters.
  return fmt::format("{}Content-Length: {}\r\n\r\n{}", post_head, body.size(), body);
}

struct Reply {
  int status = 0;  // 0 when the connection ended without one.
  std::string head{};
  std::string body{};
};

class Client {
 public:
  Client() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
  explicit Client(std::uint16_t port) : Client() { connect(port); }

  bool connect(std::uint16_t port) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    // From 127.0.0.2: on the server's own address we might be given its port while it is off.
    const sockaddr_in own{AF_INET, 0, {htonl(INADDR_LOOPBACK + 1)}, {}};
    // The own address must be bound before connecting, or the system would choose it.
    return ::bind(socket_.get(), reinterpret_cast<const sockaddr*>(&own), sizeof own) == 0 &&
           ::connect(socket_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof own) == 0;
  }

  void send(std::string_view bytes) {
    ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }

  // Closes just the sending half, so a reply can still be read.
  void stop_sending() { ::shutdown(socket_.get(), SHUT_WR); }

  Reply reply() {
    std::size_t head_end = 0;
    // One read may bring part of a head or more than one reply. What lies beyond this reply stays
    // in unread_ for the next call.
    while ((head_end = unread_.find("\r\n\r\n")) == std::string::npos) {
      if (!receive()) return {};
    }
    // The 4 takes the blank line along, so unread_ now begins with the body.
    const std::string head = take(head_end + 4);
    const std::string_view length_name = "Content-Length:";
    const std::size_t at = head.find(length_name);
    // The name is matched in this exact spelling, and without it the body is taken to be empty.
    // stoul skips the space and stops at the line end.
    const std::size_t length =
        at == std::string::npos ? 0 : std::stoul(head.substr(at + length_name.size()));
    while (unread_.size() < length) {
      if (!receive()) return {};
    }
    // The status follows the first space: "HTTP/1.1 200 OK" gives 200.
    return {std::stoi(head.substr(head.find(' '))), head, take(length)};
  }

  Reply exchange(std::string_view bytes) {
    send(bytes);
    return reply();
  }

 private:
  bool receive() {
    char bytes[4096];
    const ssize_t count = ::recv(socket_.get(), bytes, sizeof bytes, 0);
    if (count > 0) unread_.append(bytes, static_cast<std::size_t>(count));
    // False both at the end of the connection and on an error.
    return count > 0;
  }

  std::string take(std::size_t size) {
    std::string taken = unread_.substr(0, size);
    unread_.erase(0, size);
    return taken;
  }

  Descriptor socket_;
  std::string unread_;
};

}  // namespace quorvane
