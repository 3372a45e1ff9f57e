/*
 * Runs programs as children of the test and polls until they end. The Process constructor forks:
 * the child points its output at files, changes folder and turns into the command, while the
 * parent keeps the id. Both wait and the destructor go through running, which collects the exit
 * status once and stores it. isolate_network affects this process and the children forked after
 * it, so it has to be called before any child that should share the new network.
 */
#include "support/process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace quorvane::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_view_literals;

void redirect(int descriptor, const fs::path& path) {
  // The opened descriptor closes on exec, but the copy that dup2 makes does not, so the new
  // program keeps only the copy.
  dup2(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), descriptor);
}

[[noreturn]] void become(const std::vector<std::string>& command, const Environment& environment) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // A runner in the background may ignore these, and the program would inherit that.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  for (const char* name :
       {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "QUORVANE_SELECT",
        "QUORVANE_ABOUT", "QUORVANE_SCREENSHOT", "QUORVANE_COMMANDS", "QUORVANE_COMMANDS_OUT"}) {
    unsetenv(name);
  }
  setenv("GDK_SCALE", "1", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Comes after the removals and defaults, so a caller can put DISPLAY back or replace GDK_SCALE.
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  std::perror(arguments[0]);
  // Skips the exit handlers and stream buffers copied from the parent; wait then returns 127.
  _exit(127);
}

// The network namespace gives the loopback device down. A test of how the tests behave without a
// network of their own asks for the machine's with QUORVANE_TEST_NETWORK=shared.
bool make_network_of_own() {
  if (const char* network = std::getenv("QUORVANE_TEST_NETWORK");
      network && network == "shared"sv) {
    return false;
  }
  // User 1000 gives "1000 1000 1", one id mapped to itself. The ids are read before unshare, as
  // until the maps are written the new namespace reports a placeholder.
  const std::string users = fmt::format("{0} {0} 1", getuid());
  const std::string groups = fmt::format("{0} {0} 1", getgid());
  if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
  // Without this the kernel refuses gid_map from an unprivileged process.
  write_text("/proc/self/setgroups", "deny");
  write_text("/proc/self/uid_map", users);
  write_text("/proc/self/gid_map", groups);

  ifreq loopback{.ifr_ifrn = {.ifrn_name = "lo"}};
  loopback.ifr_flags = IFF_UP;
  const int any_socket = socket(AF_INET, SOCK_DGRAM, 0);
  ioctl(any_socket, SIOCSIFFLAGS, &loopback);
  close(any_socket);
  return true;
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

std::string read_text(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

void write_text(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

TemporaryFolder::TemporaryFolder() {
  // mkdtemp makes up the last six letters.
  std::string name = fs::temp_directory_path() / ("quorvane-test-" + std::string(6, 'X'));
  if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

Process::Process(const std::vector<std::string>& command, const Environment& environment,
                 const fs::path& folder)
    : id_(fork()) {
  if (id_ < 0) throw std::runtime_error("could not start " + command[0]);
  if (id_ > 0) return;
  redirect(STDOUT_FILENO, streams_ / "out");
  redirect(STDERR_FILENO, streams_ / "err");
  fs::current_path(folder);
  become(command, environment);
}

Process::~Process() {
  // Once the child is reaped its id may belong to another process, so no signal is sent then.
  if (!running()) return;
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
}

bool Process::running() {
  // A stored status stops further waitpid calls, which could no longer find the child. An exit
  // with 3 gives 3; SIGTERM, signal 15, gives 143.
  if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return !status_;
}

int Process::wait() {
  if (!eventually([&] { return !running(); })) {
    throw std::runtime_error("the process did not end: " + errors());
  }
  return *status_;
}

bool isolate_network() {
  // Tried once per process; later calls return the first result.
  static const bool isolated = make_network_of_own();
  return isolated;
}

}  // namespace quorvane::test
