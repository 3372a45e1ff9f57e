// The editor's one message log, which the console panel shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "host/basics.h"

namespace quorvane {

enum class LogLevel : std::uint8_t { Info, Hint, Error };

struct LogLine {
  std::string text;  // May hold line feeds.
  LogLevel level = LogLevel::Info;

  bool operator==(const LogLine&) const = default;
};

class ConsoleLog {
 public:
  static constexpr std::size_t max_lines = 5000;

  // Appends a line, dropping the oldest when the log is full.
  void push(LogLevel level, std::string text);
  // Logs the message of a failure as an error, and nothing for a success.
  void report(const Result<void>& outcome);
  void clear() { lines_.clear(); }

  // Oldest first.
  const std::deque<LogLine>& lines() const { return lines_; }

  // How many lines were ever pushed. It tells a view what is new once the log is full.
  std::uint64_t pushed() const { return pushed_; }

 private:
  std::deque<LogLine> lines_;
  std::uint64_t pushed_ = 0;
};

}  // namespace quorvane
