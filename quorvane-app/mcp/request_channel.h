// The crossing between the server's threads and the UI thread, which alone runs commands.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "console/command.h"

namespace quorvane {

// Dropping one that was never set tells the caller that the app is not available.
using McpReply = std::promise<CommandOutput>;

struct McpRequest {
  std::string command;  // The dotted name.
  CommandArgs arguments;
  McpReply reply;
};

class RequestChannel {
 public:
  // `wake` asks the UI thread for a frame. It is called from any thread, but never after close.
  explicit RequestChannel(std::function<void()> wake) : wake_(std::move(wake)) {}

  // Queues a command and waits for its output. One that times out may still run later.
  CommandOutput call(std::string command, CommandArgs arguments, std::chrono::milliseconds timeout);

  // Every request that waits, oldest first.
  std::vector<McpRequest> drain();

  // Refuses the requests that wait, and all later ones.
  void close();

 private:
  void send(McpRequest request);

  std::mutex mutex_;
  std::function<void()> wake_;
  std::vector<McpRequest> waiting_;
  bool closed_ = false;
};

}  // namespace quorvane
