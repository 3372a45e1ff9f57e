// A connected socket whose waits end when the server stops, so that no peer can hold the editor up.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "system/descriptor.h"

namespace quorvane {

// How long to wait; none is for ever.
using Patience = std::optional<std::chrono::milliseconds>;

// Raised once, and seen by every thread that waits on it.
class StopSignal {
 public:
  // Throws std::system_error when the process has no descriptor left.
  StopSignal();

  void raise();
  bool is_raised() const { return wait(std::chrono::milliseconds(0)); }

  // Whether the signal was raised in time.
  bool wait(Patience patience) const;

  // Waits until the socket is ready for poll's `events`. Fails once the signal is raised.
  Result<void> wait_for(const Descriptor& socket, short events, Patience patience) const;

 private:
  Descriptor event_;
};

class Socket {
 public:
  // `descriptor` does not block.
  Socket(Descriptor descriptor, std::shared_ptr<const StopSignal> stop_signal);

  bool is_stopped() const { return stop_signal_->is_raised(); }

  // Appends at least one byte, or fails.
  Result<void> receive(std::string& buffer, Patience patience);

  // Still tries for a moment after the stop: the work that it reports has been done.
  Result<void> send(std::string_view bytes);

  // Ends our side and discards what the peer still sends, for a moment. Closing with bytes unread
  // would reset the connection, and could cost the peer our last reply.
  void finish();

 private:
  Descriptor descriptor_;
  std::shared_ptr<const StopSignal> stop_signal_;
};

// How long a peer may stall in the middle of a request or of a reply.
inline constexpr std::chrono::seconds stall_limit{60};

}  // namespace quorvane
