// Where the tests cannot have a network of their own, an editor of the user's with its server on
// may hold the MCP port. The tests must then refuse to run, and send it nothing.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "support/mcp_port.h"
#include "system/descriptor.h"

namespace quorvane::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Stands on the port as a user's editor would, but accepts nothing until asked what has arrived,
// so that whatever connected before is still queued, with what it sent.
class ForeignServer {
 public:
  ForeignServer() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    const int on = 1;
    const sockaddr_in address{AF_INET, htons(mcp_port), {htonl(INADDR_LOOPBACK)}, {}};
    ::setsockopt(socket_.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listening_ =
        ::bind(socket_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(socket_.get(), 64) == 0;
  }

  bool listening() const { return listening_; }

  // What each connection sent, as far as it has arrived.
  std::vector<std::string> received() const {
    std::vector<std::string> connections;
    for (Descriptor connection;
         (connection = Descriptor(::accept4(socket_.get(), nullptr, nullptr, SOCK_NONBLOCK)));) {
      std::string& bytes = connections.emplace_back();
      char buffer[4096];
      for (ssize_t size; (size = ::read(connection.get(), buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<std::size_t>(size));
      }
    }
    return connections;
  }

 private:
  Descriptor socket_;
  bool listening_ = false;
};

TEST(Agent, WithoutANetworkOfTheirOwnTheTestsRefuseToReachAnotherServer) {
  isolate_network();
  const ForeignServer server;
  ASSERT_TRUE(server.listening()) << "the MCP port is taken";

  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string holder = fmt::format("agent_tests (process {}: ", getpid());
  const std::vector<std::vector<std::string>> runs = {
      {self, "--gtest_filter=-Agent.WithoutANetworkOfTheirOwn*"},
      {PROGRAM_TESTS},
  };
  for (const std::vector<std::string>& run : runs) {
    SCOPED_TRACE(run.front());
    TemporaryFolder folder;
    Process tests(run, {{"QUORVANE_TEST_NETWORK", "shared"}}, folder.path());
    // A program that waits for an answer from the server never ends.
    EXPECT_NO_THROW(EXPECT_EQ(tests.wait(), 1));
    EXPECT_THAT(tests.errors(), HasSubstr(holder));
    EXPECT_THAT(tests.errors(), HasSubstr("Close it, or allow user namespaces"));
  }
  EXPECT_THAT(server.received(), IsEmpty());
}

}  // namespace
}  // namespace quorvane::test
