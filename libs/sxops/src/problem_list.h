// Problems in the order found, without repeats.
#pragma once

#include <sxops/document.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sxops {

class ProblemList {
 public:
  void add(std::size_t line, std::string message) {
    // The set decides by line and text together, so the same message at another line is kept. It
    // copies the message here, and the move into the list has to come after that copy.
    if (seen_.emplace(line, message).second) {
      list_.push_back({.message = std::move(message), .line = line});
    }
  }

  void add_all(const std::vector<LineError>& problems) {
    for (const LineError& problem : problems) add(problem.line, problem.message);
  }

  std::vector<LineError> take() && { return std::move(list_); }

 private:
  std::vector<LineError> list_;
  std::set<std::pair<std::size_t, std::string>> seen_;
};

}  // namespace sxops
