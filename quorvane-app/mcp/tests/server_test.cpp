/*
 * Exercises the MCP server end to end over local sockets. A call sent by a Client is queued by the
 * server, whose wake callback releases `wakes`; the test acquires that, and run_frame then drains
 * the queue, registers each reply under a command number and sends the results that complete them.
 * Waiting on the semaphore instead of sleeping tells a test that its call is really queued before
 * it switches or destroys the server. Two tests go beneath the fixture, to HttpServer and
 * RequestChannel alone.
 */
#include "mcp/server.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <semaphore>

#include "client.h"
#include "mcp/http_connection.h"
#include "support.h"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string ping = R"({"jsonrpc":"2.0","id":1,"method":"ping"})";

// The test's own thread plays the UI thread, whose one command replies with its text.
class Server : public testing::Test {
 protected:
  Server() { server->set_enabled(true, log); }

  Client connect() { return Client(server->port()); }

  // The command number is the size of `applied` after the push, so numbers run 1, 2, 3 and never
  // repeat across frames. Each reply is registered before the results that name it are sent.
  void run_frame() {
    std::vector<CommandResult> results;
    for (McpRequest& request : server->drain_requests()) {
      applied.push_back(request.arguments.string("text").value());
      server->add_pending(applied.size(), std::move(request.reply));
      results.push_back({applied.size(), {.text = applied.back()}});
    }
    server->send_replies(std::move(results));
  }

  // A client whose call has reached the channel.
  Client waiting_client(const std::string& text) {
    Client client = connect();
    client.send(post_text(call_text(text)));
    wakes.acquire();
    return client;
  }

  std::counting_semaphore<> wakes{0};
  std::vector<std::string> applied;
  ConsoleLog log;
  // Port 0 lets the system choose a free port. Declared last, the server is destroyed first, while
  // the semaphore and the log that it uses still exist.
  std::optional<McpServer> server{std::in_place, test_commands(), 0, [this] { wakes.release(); }};
};

TEST_F(Server, SaysWhenItStartsStopsOrFindsThePortTaken) {
  const std::string address = fmt::format("127.0.0.1:{}", server->port());
  const std::string url = "http://" + address + "/mcp";
  McpServer second({}, server->port(), [] {});
  second.set_enabled(true, log);
  EXPECT_FALSE(second.is_running());
  // Switching on what is on, or off what is off, must log nothing: five calls in all leave four
  // lines, two of them from the first start.
  server->set_enabled(true, log);
  server->set_enabled(false, log);
  server->set_enabled(false, log);
  EXPECT_THAT(
      log.lines(),
      ElementsAre(LogLine{"MCP server listening at " + url},
                  LogLine{"Connect Claude Code:  claude mcp add --transport http quorvane " + url},
                  LogLine{"MCP server error: " + address +
                              " is already in use — another Quorvane with its server on?",
                          LogLevel::Error},
                  LogLine{"MCP server stopped."}));
}

TEST_F(Server, SwitchingOffEndsIdleConnectionsButAnswersCallsUnderWay) {
  Client idle = connect();
  ASSERT_EQ(idle.exchange(post_text(ping)).status, 200);
  Client busy = waiting_client("under way");

  server->set_enabled(false, log);
  // No HTTP reply has status 0; here it means that the connection ended without one.
  EXPECT_EQ(idle.exchange(post_text(ping)).status, 0);
  EXPECT_FALSE(Client().connect(server->port()));
  server->set_enabled(true, log);
  EXPECT_EQ(connect().exchange(post_text(ping)).status, 200);

  run_frame();
  EXPECT_EQ(result_text(busy.reply().body), "under way");
}

TEST_F(Server, EndsWithoutWaitingForAnyone) {
  // The reply repeats eight million characters, far more than socket buffers usually hold, to a
  // client that never reads them.
  Client not_reading = waiting_client(std::string(8'000'000, 'x'));
  run_frame();
  Client pending = waiting_client("pending");
  // The call is registered as 9 but the result is for 8, so it stays drained yet unanswered. The
  // next call is left in the queue, and the last client never finishes its request head.
  server->add_pending(9, std::move(server->drain_requests().at(0).reply));
  server->send_replies({{8, {.text = "typed by the user"}}});
  Client queued = waiting_client("queued");
  Client stalled = connect();
  stalled.send(post_head);

  server.reset();
  EXPECT_EQ(result_text(pending.reply().body), "App window not available.");
  EXPECT_EQ(result_text(queued.reply().body), "App window not available.");
}

TEST_F(Server, ReadsPipelinedChunkedAndAnnouncedBodies) {
  Client client = connect();
  // Both requests go out in one send. The ping is 40 characters long, so the second arrives as a
  // chunk of 1 and a chunk of 27 hexadecimal, which is 39.
  client.send(post_text(ping) + post_head +
              fmt::format("Transfer-Encoding: chunked\r\n\r\n1\r\n{{\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                          ping.size() - 1, ping.substr(1)));
  EXPECT_EQ(client.reply().status, 200);
  EXPECT_EQ(client.reply().status, 200);

  client.send(post_head +
              fmt::format("Expect: 100-continue\r\nContent-Length: {}\r\n\r\n", ping.size()));
  EXPECT_EQ(client.reply().status, 100);
  EXPECT_EQ(client.exchange(ping).status, 200);

  EXPECT_EQ(client.exchange("nonsense\r\n\r\n").status, 400);
  EXPECT_EQ(connect().exchange(post_head + "X: " + std::string(100'000, 'x')).status, 400);
}

TEST_F(Server, AnUnreadBodyIsNeverTakenForARequest) {
  // The refused request's body is itself a complete ping. A server that answered 405 and then read
  // on would reply to it with 200.
  const std::string hidden = post_text(ping);
  Client client = connect();
  client.send(fmt::format("PUT /mcp HTTP/1.1\r\nContent-Length: {}\r\n\r\n", hidden.size()) +
              hidden);
  EXPECT_EQ(client.reply().status, 405);
  EXPECT_EQ(client.reply().status, 0);
}

TEST(HttpServer, CutsABodyAtTheLimit) {
  // Replying with the body's size shows how much was kept: 64 * 1024 * 1024 bytes, although more
  // was sent and far more announced.
  HttpServer server([](const HttpRequest& request) {
    return HttpReply{HttpStatus::Ok, std::to_string(request.body.size())};
  });
  Client client(server.start(0).value());
  client.send(post_head + "Content-Length: 999999999999999\r\n\r\n");
  EXPECT_EQ(client.exchange(std::string(max_body_size + 1000, ' ')).body, "67108864");
}

TEST_F(Server, AcceptsAgainAfterRunningOutOfDescriptors) {
  // Made before the limit drops, since no socket could be opened afterwards.
  Client client;
  testing::internal::CaptureStderr();
  rlimit usual{};
  ::getrlimit(RLIMIT_NOFILE, &usual);
  // New descriptors must now be below 3, where the standard streams are, so accepting fails while
  // descriptors already open go on working.
  const rlimit exhausted{3, usual.rlim_max};
  ::setrlimit(RLIMIT_NOFILE, &exhausted);
  // The kernel completes the connection without the server accepting it. The loop then waits for
  // the captured stderr to grow, so the limit is lifted only after a failure has been reported.
  client.connect(server->port());
  while (::lseek(STDERR_FILENO, 0, SEEK_CUR) == 0) std::this_thread::yield();
  ::setrlimit(RLIMIT_NOFILE, &usual);

  EXPECT_EQ(client.exchange(post_text(ping)).status, 200);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("[mcp] request failed: Too many open files\n"));
}

// Sends each edit until it is answered, as an agent that is refused would.
void send_edits(std::uint16_t port, std::span<const std::string> edits) {
  Client client(port);
  for (const std::string& edit : edits) {
    Reply reply;
    while ((reply = client.exchange(post_text(call_text(edit)))).status != 200) {
      client = Client(port);
    }
    EXPECT_EQ(result_text(reply.body), edit);
  }
}

TEST_F(Server, AppliesEveryEditOnceThroughStallsHangUpsAndSwitching) {
  constexpr std::size_t client_count = 32;
  constexpr std::size_t edits_each = 40;
  constexpr std::size_t edits_between_switches = 50;
  std::vector<std::string> edits;
  for (std::size_t i = 0; i < client_count * edits_each; ++i) edits.push_back(std::to_string(i));

  std::atomic<std::size_t> finished = 0;
  std::vector<std::jthread> clients;
  for (std::size_t i = 0; i < client_count; ++i) {
    // The port is read once, here on the test's thread, so the server must come back on the same
    // port after each switch.
    clients.emplace_back([&, i, port = server->port()] {
      send_edits(port, std::span(edits).subspan(i * edits_each, edits_each));
      // Counted before the wake: the other way round, the loop below could wake, miss the last
      // client and then wait for ever.
      ++finished;
      wakes.release();
    });
  }

  const std::string unfinished = post_text(call_text("never sent whole"));
  std::vector<Client> stalled;
  for (std::size_t switches = 0; finished < client_count; run_frame()) {
    wakes.acquire();
    // `continue` still runs run_frame, which stands in the loop's header. Switches come once 0,
    // 50, 100 and so on edits are applied, so 1280 edits allow at most 26.
    if (applied.size() < switches * edits_between_switches) continue;
    ++switches;
    server->set_enabled(false, log);
    server->set_enabled(true, log);
    EXPECT_TRUE(server->is_running());
    // Switch n leaves a client stalled after 7n bytes, so the cut falls elsewhere each time. The
    // two temporaries below hang up at once, one a byte short of a whole call, one without reading
    // its reply.
    stalled.emplace_back(server->port()).send(unfinished.substr(0, switches * 7));
    connect().send(unfinished.substr(0, unfinished.size() - 1));
    connect().send(post_text(ping));
  }
  // The clients' edits interleave freely, so only the sorted lists can be compared; a lost or a
  // repeated edit makes them differ.
  std::ranges::sort(applied);
  std::ranges::sort(edits);
  EXPECT_EQ(applied, edits);
}

TEST(RequestChannel, ALateReplyIsDropped) {
  RequestChannel channel([] {});
  // Nobody drains the channel, so the call gives up after 1 ms. Its request can still be drained,
  // and answering it must do no harm.
  const CommandOutput output = channel.call("doc.check", {}, 1ms);
  EXPECT_FALSE(output.ok);
  EXPECT_EQ(output.text, "Timed out waiting for the app.");
  channel.drain().at(0).reply.set_value({});
}

}  // namespace
}  // namespace quorvane
