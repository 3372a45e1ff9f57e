// Child processes, temporary folders and waiting, for tests that start the real program.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::test {

// Polls until `condition` holds. False after a time far longer than a loaded machine needs.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

// Empty when there is no such file.
std::string read_text(const std::filesystem::path& path);
void write_text(const std::filesystem::path& path, std::string_view text);

class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

using Environment = std::map<std::string, std::string>;

// It inherits no display and no QUORVANE_ variable, and never outlives the test.
class Process {
 public:
  Process(const std::vector<std::string>& command, const Environment& environment,
          const std::filesystem::path& folder);
  Process(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  bool running();
  // The exit status, or 128 and the signal that ended it. Throws when it does not end.
  int wait();

  std::string output() const { return read_text(streams_ / "out"); }
  std::string errors() const { return read_text(streams_ / "err"); }

 private:
  TemporaryFolder streams_;
  pid_t id_;
  std::optional<int> status_;
};

// Gives this process and its children a loopback network of their own, where the system allows it,
// so that the fixed MCP port is free; true when they have one. Where they have not, CTest runs such
// tests one at a time, and mcp_port.h keeps them from another server on the port.
bool isolate_network();

}  // namespace quorvane::test
