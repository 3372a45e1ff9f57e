// A problem of a document, tied to its line.
#pragma once

#include <cstddef>
#include <string>

namespace optext {

struct LineError {
  std::string message;
  std::size_t line = 0;  // Counted from 0.

  // "line 3: message", counted from 1.
  std::string text() const { return "line " + std::to_string(line + 1) + ": " + message; }

  bool operator==(const LineError&) const = default;
};

}  // namespace optext
