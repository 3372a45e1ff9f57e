// What the command line and the environment ask of this run.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorvane {

struct Launch {
  bool mcp = false;
  std::vector<std::string> paths;
  std::optional<std::uint64_t> select;  // A line counted from 1; 0 selects nothing.
  bool about = false;
  std::optional<std::string> screenshot_path;
  std::optional<std::vector<std::string>> commands;
  std::string commands_out = ".";

  // Whether the run is of use without a display.
  bool unattended() const { return mcp || commands || screenshot_path; }
};

// `arguments` are those after the program's path. Values that make no sense are ignored.
Launch read_launch(std::span<char* const> arguments);

}  // namespace quorvane
