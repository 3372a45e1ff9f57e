/*
 * Appends to a bounded queue of lines and counts each push, so the count outlives dropped lines.
 */
#include "host/console_log.h"

#include <utility>

namespace quorvane {

void ConsoleLog::push(LogLevel level, std::string text) {
  lines_.push_back({std::move(text), level});
  ++pushed_;
  if (lines_.size() > max_lines) lines_.pop_front();
}

void ConsoleLog::report(const Result<void>& outcome) {
  if (!outcome) push(LogLevel::Error, outcome.error());
}

}  // namespace quorvane
