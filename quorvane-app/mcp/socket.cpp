/*
 * Reads and writes a non-blocking socket, and does its waiting in poll, which watches an eventfd
 * beside the socket. Raising the signal makes the eventfd readable, and as nothing here reads it,
 * it stays so and ends later waits as well. After that receive fails at once, while send still
 * gets parting_time for a peer whose buffer is full.
 */
#include "mcp/socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <span>

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto parting_time = 1s;
constexpr std::size_t receive_size = 64 * 1024;

// Whether any of them became ready in time.
bool await(std::span<pollfd> watched, Patience patience) {
  // To poll, -1 means no limit.
  const int timeout = patience ? static_cast<int>(patience->count()) : -1;
  // A timeout gives 0 and a failure -1, and both read as not ready.
  return uninterrupted([&] { return ::poll(watched.data(), watched.size(), timeout); }) > 0;
}

bool await(const Descriptor& descriptor, short events, Patience patience) {
  pollfd watched{descriptor.get(), events, 0};
  return await({&watched, 1}, patience);
}

std::chrono::milliseconds time_until(Clock::time_point deadline) {
  // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning on 0. Held at 0 once the
  // deadline has passed, since poll takes a negative timeout for no limit.
  return std::max(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()), 0ms);
}

bool may_retry() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

StopSignal::StopSignal() : event_(::eventfd(0, EFD_CLOEXEC)) {
  if (!event_) throw std::system_error(errno, std::generic_category());
}

void StopSignal::raise() { ::eventfd_write(event_.get(), 1); }

bool StopSignal::wait(Patience patience) const { return await(event_, POLLIN, patience); }

Result<void> StopSignal::wait_for(const Descriptor& socket, short events, Patience patience) const {
  std::array<pollfd, 2> watched = {{{event_.get(), POLLIN, 0}, {socket.get(), events, 0}}};
  if (!await(watched, patience)) return system_failure(ETIMEDOUT);
  // Looked at even when the socket is ready too, so a peer that keeps sending cannot put off the
  // stop.
  if (watched[0].revents != 0) return fail("the server was switched off");
  return {};
}

Socket::Socket(Descriptor descriptor, std::shared_ptr<const StopSignal> stop_signal)
    : descriptor_(std::move(descriptor)), stop_signal_(std::move(stop_signal)) {
  // Lets a small reply leave without waiting for the peer to acknowledge earlier data.
  const int on = 1;
  ::setsockopt(descriptor_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

Result<void> Socket::receive(std::string& buffer, Patience patience) {
  std::array<char, receive_size> bytes;
  while (true) {
    OPTEXT_CHECK(stop_signal_->wait_for(descriptor_, POLLIN, patience));
    const ssize_t count = ::recv(descriptor_.get(), bytes.data(), bytes.size(), 0);
    if (count > 0) {
      buffer.append(bytes.data(), static_cast<std::size_t>(count));
      return {};
    }
    if (count == 0) return fail("the client closed the connection");
    // Readiness can be gone by the time of the recv; then the wait starts over with its full
    // patience.
    if (!may_retry()) return system_failure();
  }
}

Result<void> Socket::send(std::string_view bytes) {
  std::optional<Clock::time_point> deadline;
  while (!bytes.empty()) {
    // Without the flag, writing to a connection that the peer has closed would raise SIGPIPE,
    // which ends the process by default.
    const ssize_t count = ::send(descriptor_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (!may_retry()) {
      return system_failure();
    } else if (auto ready = stop_signal_->wait_for(descriptor_, POLLOUT, stall_limit); !ready) {
      // Set at the first failed wait only, so that all later stalls share the one second. If it
      // runs out, the caller gets the reason of the wait, not that of the extra time.
      if (!deadline) deadline = Clock::now() + parting_time;
      if (!await(descriptor_, POLLOUT, time_until(*deadline))) return ready;
    }
  }
  return {};
}

void Socket::finish() {
  ::shutdown(descriptor_.get(), SHUT_WR);
  // One deadline for the whole loop, so a peer that trickles bytes cannot extend it.
  const Clock::time_point deadline = Clock::now() + parting_time;
  std::string discarded;
  while (Clock::now() < deadline && receive(discarded, time_until(deadline))) discarded.clear();
}

}  // namespace quorvane
