/*
 * Finds out who listens on the MCP port, so that tests sharing the machine's network do not talk
 * to a stranger's server. The port is checked before the editor starts and again once something
 * listens, since another process could take it in between. Both checks read the listening sockets'
 * inodes from the kernel's TCP tables; ownership is settled by looking for the same inode among a
 * process's open files.
 */
#include "support/mcp_port.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quorvane::test {
namespace {

namespace fs = std::filesystem;

using Inode = std::string;

// The sockets that listen where a connection to 127.0.0.1 on the port arrives: on that address, on
// every address, or on their IPv6 forms. The system's tables give addresses and ports in hex.
std::vector<Inode> port_listeners() {
  // The tables use four upper-case hex digits, so 8767 is looked for as 223F.
  const std::string port = fmt::format("{:04X}", mcp_port);
  const std::string reaching_loopback[] = {"0100007F", "00000000",
                                           "0000000000000000FFFF00000100007F",
                                           "00000000000000000000000000000000"};
  constexpr std::string_view listening = "0A";
  std::vector<Inode> inodes;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream lines(table);
    std::string line;
    std::getline(lines, line);  // The column names.
    while (std::getline(lines, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues, timer, retransmits, user, timeout, inode;
      // The queue and timer columns are pairs joined by a colon, so each reads as one field and
      // the inode is the tenth.
      fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user >>
          timeout >> inode;
      const std::size_t colon = local.find(':');
      if (state != listening || colon == std::string::npos || local.substr(colon + 1) != port) {
        continue;
      }
      if (std::ranges::find(reaching_loopback, local.substr(0, colon)) !=
          std::end(reaching_loopback)) {
        inodes.push_back(inode);
      }
    }
  }
  return inodes;
}

// An open socket shows up in the process's `fd` folder as a link to, say, `socket:[12345]`. A
// folder that cannot be read, because the process has ended or is another user's, counts as not
// holding it.
bool holds(const fs::path& process, const Inode& inode) {
  const fs::path target = "socket:[" + inode + "]";
  std::error_code unreadable;
  for (fs::directory_iterator file(process / "fd", unreadable), end; !unreadable && file != end;
       file.increment(unreadable)) {
    if (fs::read_symlink(file->path(), unreadable) == target) return true;
  }
  return false;
}

std::string first_line(const fs::path& path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line;
}

// Such as "quorvane (process 4242: /usr/bin/quorvane --mcp art.pxop)".
std::string describe_holder(const Inode& inode) {
  std::error_code unreadable;
  for (const fs::directory_entry& process : fs::directory_iterator("/proc", unreadable)) {
    const std::string id = process.path().filename();
    // Process folders are the ones named by digits alone; the rest of /proc is passed over.
    if (!std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; })) continue;
    if (!holds(process.path(), inode)) continue;
    std::string command = read_text(process.path() / "cmdline");
    while (!command.empty() && command.back() == '\0') command.pop_back();
    // The arguments are separated by null characters, which would cut the message short where it
    // is passed on as a C string.
    std::ranges::replace(command, '\0', ' ');
    return fmt::format("{} (process {}: {})", first_line(process.path() / "comm"), id, command);
  }
  return "a process that this user cannot see";
}

[[noreturn]] void refuse(const Inode& listener) {
  // Puts the test output so far ahead of the message, as the two go to different streams.
  std::fflush(stdout);
  std::fputs(
      fmt::format("\nThese tests cannot make a network of their own here, because user "
                  "namespaces are refused, so they share the machine's MCP port {}, and {} "
                  "listens on it: what they send would reach that server. Close it, or allow "
                  "user namespaces, and run the tests again.\n",
                  mcp_port, describe_holder(listener))
          .c_str(),
      stderr);
  std::exit(1);
}

}  // namespace

void claim_mcp_port() {
  // In a network of the tests' own no outside server can be reached, so the port is not examined.
  if (isolate_network()) return;
  if (const std::vector<Inode> listeners = port_listeners(); !listeners.empty()) {
    refuse(listeners.front());
  }
}

Process start_with_server(std::vector<std::string> arguments, const Environment& environment,
                          const fs::path& folder) {
  claim_mcp_port();
  arguments.insert(arguments.begin(), {QUORVANE_PROGRAM, "--mcp"});
  return Process(arguments, environment, folder);
}

bool serves_mcp(Process& editor) {
  std::vector<Inode> listeners;
  // The wait also ends when the editor does, so a failed start is reported without waiting out the
  // time limit.
  const bool listening = eventually([&] {
    listeners = port_listeners();
    return !listeners.empty() || !editor.running();
  });
  if (!listening || listeners.empty()) return false;
  const fs::path process = fmt::format("/proc/{}", editor.id());
  // One listener that the editor does not hold is enough to fail, since a call might reach that
  // one instead.
  const auto foreign =
      std::ranges::find_if(listeners, [&](const Inode& inode) { return !holds(process, inode); });
  if (foreign == listeners.end()) return true;
  // In a shared network this ends the test program. In a network of the tests' own the holder is
  // another of their editors, and the caller just gets false.
  if (!isolate_network()) refuse(*foreign);
  return false;
}

}  // namespace quorvane::test
