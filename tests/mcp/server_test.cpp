/*
 * Tests the editor's MCP server from outside, over real connections to a running program. Most
 * requests are written out as raw HTTP and their replies compared by status, headers and body,
 * while one test hands the work to a client run by Node. Each test starts its own editor, and all
 * of them use the same fixed port, so an editor has to be gone before the next can serve. Results
 * that appear in their own time, such as log lines and audio output, are polled for.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <sstream>

#include "unattended_editor.h"

namespace quorvane::test {
namespace {

using testing::HasSubstr;

const std::string ping = R"({"jsonrpc":"2.0","id":1,"method":"ping"})";
const std::string accept_both = "Accept: application/json, text/event-stream\r\n";

// Doubled braces are literal ones to fmt. The keys stand in alphabetical order because bodies are
// compared character by character. The message goes in unescaped, so it must hold no quotes or
// backslashes.
std::string error_body(int code, std::string_view message) {
  return fmt::format(R"({{"error":{{"code":{},"message":"{}"}},"id":null,"jsonrpc":"2.0"}})", code,
                     message);
}

// The checks are made in the script that Node runs; here only its exit status counts, and what it
// wrote to its error stream explains a failure.
TEST(Agent, TheOfficialClientConnectsListsAndCalls) {
  UnattendedEditor editor;
  Process client({"node", SDK_CLIENT}, {}, editor.folder.path());
  EXPECT_EQ(client.wait(), 0) << client.errors();
}

TEST(Agent, EveryRefusalIsSeenOverASocket) {
  const std::string initialize =
      R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"2025-06-18",)"
      R"("capabilities":{},"clientInfo":{"name":"t","version":"1"}}})";
  const std::string forbidden = error_body(-32000, "Forbidden: Host and Origin must be local");
  const std::string invalid_json = error_body(-32700, "Parse error: Invalid JSON");
  // A case without a body expects an empty one, and the loop then also expects no JSON content
  // type.
  const struct {
    std::string request;
    int status;
    std::string body{};
  } cases[] = {
      {post_head + "Content-Length: 9\r\n\r\n{}", 500},
      {"GET /other HTTP/1.1\r\nHost: localhost.evil.example\r\n\r\n", 403, forbidden},
      {post_head + "ORIGIN: null\r\n\r\n", 403, forbidden},
      {"GET /mcp/ HTTP/1.1\r\n\r\n", 404},
      {"POST /MCP HTTP/1.1\r\n\r\n", 404},
      {"GET /mcp?x=1 HTTP/1.1\r\n\r\n", 405},
      {"post /mcp HTTP/1.1\r\n\r\n", 405},
      {"POST /mcp HTTP/1.1\r\n\r\n", 406,
       error_body(
           -32000,
           "Not Acceptable: Client must accept both application/json and text/event-stream")},
      {"POST /mcp HTTP/1.1\r\n" + accept_both + "\r\n", 415,
       error_body(-32000, "Unsupported Media Type: Content-Type must be application/json")},
      {post_text("{"), 400, invalid_json},
      {post_text(std::string(20'000, '[') + std::string(20'000, ']')), 400, invalid_json},
      {post_text("[1]"), 400, error_body(-32700, "Parse error: Invalid JSON-RPC message")},
      {post_text("[" + initialize + "," + ping + "]"), 400,
       error_body(-32600, "Invalid Request: Only one initialization request is allowed")},
      {post_head + "MCP-Protocol-Version: 2020-01-01\r\nContent-Length: 2\r\n\r\n[]", 400,
       error_body(-32000,
                  "Bad Request: Unsupported protocol version: 2020-01-01 (supported versions: "
                  "2025-11-25, 2025-06-18, 2025-03-26, 2024-11-05, 2024-10-07)")},
      {post_text("[]"), 202},
      {post_text(ping), 200, R"({"id":1,"jsonrpc":"2.0","result":{}})"},
  };

  UnattendedEditor editor;
  for (const auto& [request, status, body] : cases) {
    // Cut short because one of the requests holds 40,000 brackets.
    SCOPED_TRACE(request.substr(0, 200));
    // A new connection for each case, so a request that ends badly cannot spoil the next one.
    Client client(mcp_port);
    client.send(request);
    // The first case announces 9 bytes of body and sends 2; ending the sending side shows that no
    // more will come.
    client.stop_sending();
    const Reply reply = client.reply();
    // The searched lines carry a line break at both ends, so only a complete header line matches,
    // not part of a longer value.
    const auto has = [&](const char* line) { return reply.head.find(line) != std::string::npos; };
    EXPECT_EQ(reply.status, status);
    EXPECT_EQ(reply.body, body);
    // Checked both ways: a 405 must carry Allow, and every other status must not.
    EXPECT_EQ(has("\r\nAllow: POST\r\n"), status == 405);
    EXPECT_EQ(has("\r\nContent-Type: application/json\r\n"), !body.empty());
  }
  EXPECT_THAT(editor.process.errors(), HasSubstr("[mcp] request failed: "));
}

TEST(Agent, ThePortBindsAtOnceAfterAKillButNeverTwice) {
  UnattendedEditor first;
  // A call that succeeds proves that the first editor holds the port before the second one tries
  // it.
  first.call("doc_check");
  TemporaryFolder folder;
  Process second({QUORVANE_PROGRAM, "--mcp"}, {}, folder.path());
  // Waits for whatever the server logs first, so that a wrong message fails the next check with
  // its text shown.
  EXPECT_TRUE(eventually([&] { return second.errors().find("[mcp] ") != std::string::npos; }));
  EXPECT_THAT(second.errors(),
              HasSubstr("[mcp] MCP server error: 127.0.0.1:8767 is already in use"));

  ::kill(first.process.id(), SIGKILL);
  // The killed process must be gone before the next starts, or its socket might still be open.
  // SIGKILL cannot be caught, so the program has no chance to close the port itself.
  first.process.wait();
  // The constructor throws when the server does not come up, so reaching the call already shows
  // that the port was bound again.
  EXPECT_EQ(UnattendedEditor().call("doc_check"), "No problems.");
}

// Sends all 320 edits before reading a single reply, so requests from 32 connections wait at the
// server together, ten on each.
TEST(Agent, EditsFromManyClientsAreEachAppliedOnce) {
  constexpr int client_count = 32;
  constexpr int edits_each = 10;
  UnattendedEditor editor;
  editor.call("doc_set", {{"text", "canvas 8 8"}});
  std::vector<Client> clients;
  std::vector<std::string> expected = {"canvas 8 8"};
  for (int i = 0; i < client_count; ++i) {
    // The reference is used only within this turn of the loop; the next emplace_back may move the
    // clients.
    Client& client = clients.emplace_back(mcp_port);
    for (int edit = 0; edit < edits_each; ++edit) {
      expected.push_back(fmt::format("# {} {}", i, edit));
      client.send(post_text(request_text(
          "tools/call", {{"name", "op_append"}, {"arguments", {{"text", expected.back()}}}})));
    }
  }
  for (int i = 0; i < client_count * edits_each; ++i) {
    // Replies on one connection come in the order of its requests. For i = 25 the client is 25 /
    // 10 = 2 and the line is expected[26], "# 2 5"; the 1 skips the canvas line. This relies on
    // expected being unsorted until the replies are read.
    EXPECT_THAT(result_text(clients[i / edits_each].reply().body), HasSubstr(expected[i + 1]));
  }

  std::istringstream source(editor.call("doc_source"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(source, line);) lines.push_back(line);
  // The order between clients is not fixed, so both lists are sorted. Sorting keeps duplicates, so
  // an edit applied twice shows as an extra line.
  std::ranges::sort(lines);
  std::ranges::sort(expected);
  EXPECT_EQ(lines, expected);
}

TEST(Agent, SoundPlayReachesTheAudioDevice) {
  // SDL's disk driver writes the samples to a file instead of a sound card, so the test needs no
  // audio hardware.
  UnattendedEditor editor({{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "stream.raw"}});
  editor.call("doc_new", {{"kind", "sound"}});
  editor.call("sound_play");
  EXPECT_TRUE(eventually([&] {
    // Zero bytes are silence, so only a byte other than zero counts as sound.
    return read_text(editor.folder / "stream.raw").find_first_not_of('\0') != std::string::npos;
  }));
}

}  // namespace
}  // namespace quorvane::test
