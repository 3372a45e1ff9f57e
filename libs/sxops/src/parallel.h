// Two independent pieces of work at once.
#pragma once

#include <exception>
#include <thread>

namespace sxops {

// Runs `aside` on a thread of its own and `here` on the caller's, and returns when both are done.
// An exception from either reaches the caller. With no thread to be had, the caller runs both.
template <class Aside, class Here>
void run_both(Aside&& aside, Here&& here) {
  std::exception_ptr aside_failure;
  const auto guarded_aside = [&] {
    try {
      aside();
    } catch (...) {
      aside_failure = std::current_exception();
    }
  };
  {
    std::jthread thread;
    bool started = false;
    try {
      thread = std::jthread(guarded_aside);
      started = true;
    } catch (...) {
      // No thread to be had, for want of threads or of memory: the work is done here instead.
    }
    if (!started) aside();
    here();
  }
  if (aside_failure) std::rethrow_exception(aside_failure);
}

}  // namespace sxops
