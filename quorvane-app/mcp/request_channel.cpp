/*
 * Passes commands from server threads to the UI thread and brings the output back. A request
 * carries its promise through the queue while call blocks on the matching future; whoever drains
 * the queue must set that promise or drop it. One mutex guards the queue and the closed flag.
 */
#include "mcp/request_channel.h"

#include <utility>

namespace quorvane {

CommandOutput RequestChannel::call(std::string command, CommandArgs arguments,
                                   std::chrono::milliseconds timeout) {
  McpReply reply;
  std::future<CommandOutput> output = reply.get_future();
  send({std::move(command), std::move(arguments), std::move(reply)});
  if (output.wait_for(timeout) == std::future_status::timeout) {
    return {.text = "Timed out waiting for the app.", .ok = false};
  }
  try {
    return output.get();
  } catch (const std::future_error&) {  // The reply was dropped.
    return {.text = "App window not available.", .ok = false};
  }
}

std::vector<McpRequest> RequestChannel::drain() {
  const std::lock_guard lock(mutex_);
  return std::exchange(waiting_, {});
}

void RequestChannel::close() {
  const std::lock_guard lock(mutex_);
  closed_ = true;
  waiting_.clear();
}

void RequestChannel::send(McpRequest request) {
  const std::lock_guard lock(mutex_);
  // The request dies here with its unset promise, so call returns at once instead of waiting for
  // the timeout.
  if (closed_) return;
  waiting_.push_back(std::move(request));
  // Called under the lock, so that close cannot return between the check of closed_ and the wake.
  wake_();
}

}  // namespace quorvane
