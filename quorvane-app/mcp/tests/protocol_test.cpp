/*
 * Posts bodies to handle_http_request without a socket, and checks the status, the reply and the
 * commands that ran. The fixture's context records each command with its arguments in `ran` and
 * gives a fixed output, so a test can tell a call that was refused from one that reached
 * run_command. The last test takes parse_json by itself.
 */
#include <gmock/gmock.h>

#include "console/arguments.h"
#include "mcp/protocol/endpoint.h"
#include "mcp/protocol/json.h"
#include "support.h"

namespace quorvane {
namespace {

using nlohmann::json;
using testing::HasSubstr;

const std::string ping = R"({"jsonrpc":"2.0","id":7,"method":"ping"})";
const std::string notification = R"({"jsonrpc":"2.0","method":"notifications/initialized"})";

// The versions are JSON values, so that a test can put a number where a string belongs and so make
// the params incomplete.
std::string initialize(const json& version, const json& client_version = "1") {
  return request_text("initialize", {{"protocolVersion", version},
                                     {"capabilities", json::object()},
                                     {"clientInfo", {{"name", "t"}, {"version", client_version}}}});
}

class Protocol : public testing::Test {
 protected:
  // `headers` come first, and so win over the usual ones.
  HttpReply post(std::string body, std::vector<HttpHeader> headers = {}) {
    headers.push_back({"accept", "application/json, text/event-stream"});
    headers.push_back({"content-type", "application/json"});
    return handle_http_request({"POST", "/mcp", std::move(headers), std::move(body)}, context);
  }

  json response(std::string body) { return json::parse(post(std::move(body)).body); }

  // GoogleTest builds a new fixture for each test, so this starts empty.
  std::vector<std::string> ran;
  McpContext context{ServerInfo(test_commands()), [this](const auto& command, CommandArgs args) {
                       ran.push_back(command + " " + arguments_to_json(args).dump());
                       // The byte FF occurs in no valid UTF-8, so it shows whether output is
                       // repaired on its way into the reply.
                       return CommandOutput{.text = "ran \xFF"};
                     }};
};

TEST_F(Protocol, EchoesAnIdInItsOwnKind) {
  // 1.0 must not come back as 1, and the last id is the largest unsigned 64-bit integer, which a
  // signed one or a double could not hold exactly.
  for (const std::string id : {R"("abc")", "7", "-3", "1.0", "18446744073709551615"}) {
    // The members are sent in another order than they come back in, because nlohmann::json sorts
    // the keys of an object.
    EXPECT_EQ(post(R"({"method":"ping","jsonrpc":"2.0","id":)" + id + "}").body,
              R"({"id":)" + id + R"(,"jsonrpc":"2.0","result":{}})");
  }
}

TEST_F(Protocol, OneInvalidMessageKeepsTheWholeBodyFromRunning) {
  // Covers ids, members that do not belong together, and values that are no message, such as an
  // array within the array. The error code -1.0 fails for being a float.
  for (const std::string invalid : {
           R"({"jsonrpc":"2.0","method":"ping","id":1.5})",
           R"({"jsonrpc":"2.0","method":"ping","id":null})",
           R"({"jsonrpc":"2.0","method":"ping","id":[1]})",
           R"({"method":"ping","id":1})",
           R"({"jsonrpc":2.0,"method":"ping","id":1})",
           R"({"jsonrpc":"2.0","method":3,"id":1})",
           R"({"jsonrpc":"2.0","method":"ping","id":1,"params":[]})",
           R"({"jsonrpc":"2.0","method":"ping","id":1,"params":null})",
           R"({"jsonrpc":"2.0","method":"ping","id":1,"result":{}})",
           R"({"jsonrpc":"2.0","id":1,"result":3})",
           R"({"jsonrpc":"2.0","result":{}})",
           R"({"jsonrpc":"2.0","error":{"code":-1.0,"message":"no"}})",
           R"({"jsonrpc":"2.0","error":{"code":-1}})",
           "{}",
           "[]",
           "1",
       }) {
    // The invalid message comes second, so the refusal must reach back over the one before it.
    EXPECT_THAT(post("[" + call_text("x") + "," + invalid + "]").body,
                HasSubstr("Invalid JSON-RPC message"))
        << invalid;
  }
  EXPECT_THAT(ran, testing::IsEmpty());
}

TEST_F(Protocol, AnswersOnlyRequestsAndKeepsTheirOrder) {
  // A notification, a result and an error: the three kinds that get no answer.
  const std::string ignored = notification + R"(,{"jsonrpc":"2.0","id":1,"result":{}},)" +
                              R"({"jsonrpc":"2.0","error":{"code":-1,"message":"no"}})";
  EXPECT_EQ(post("[" + ignored + "]").status, HttpStatus::Accepted);
  // The only response of an array comes bare, just as if the request had been sent alone. With
  // two, as below, the reply is an array.
  EXPECT_EQ(post("[" + ignored + "," + ping + "]").body, post(ping).body);
  // Method names are case-sensitive, so "Ping" is unknown. Its error does not keep the request
  // with id 7 from its answer.
  EXPECT_EQ(post(R"([{"jsonrpc":"2.0","id":1,"method":"Ping"},)" + ignored + "," + ping + "]").body,
            R"([{"error":{"code":-32601,"message":"Method not found"},"id":1,"jsonrpc":"2.0"},)"
            R"({"id":7,"jsonrpc":"2.0","result":{}}])");
}

TEST_F(Protocol, InitializeNegotiatesTheVersion) {
  EXPECT_EQ(response(initialize("2025-06-18"))["result"]["protocolVersion"], "2025-06-18");
  // Not a supported version, so the first of protocol_versions is offered.
  EXPECT_EQ(response(initialize("1999-01-01"))["result"]["protocolVersion"], "2025-11-25");
  EXPECT_EQ(response(initialize(2025))["error"]["code"], -32603);

  // Only a complete one is free of the header, and must stand alone.
  const HttpHeader unknown_version{"mcp-protocol-version", "1999-01-01"};
  // The client's version is the number 1 here instead of a string, so check_initialize_params
  // gives none.
  const std::string incomplete = initialize("2025-06-18", 1);
  EXPECT_EQ(post(initialize("2025-06-18"), {unknown_version}).status, HttpStatus::Ok);
  EXPECT_EQ(post(incomplete, {unknown_version}).status, HttpStatus::BadRequest);
  // Since has_initialize_request does not count the incomplete one, it may share a batch; the two
  // responses are its error and the result of the ping.
  EXPECT_EQ(response("[" + incomplete + "," + ping + "]").size(), 2u);
}

TEST_F(Protocol, ACallTakesOnlyDeclaredArgumentsAndGivesValidUnicode) {
  // "other" is not declared, and must vanish without an error.
  const json arguments = {{"line", 3}, {"text", "x"}, {"on", false}, {"kind", "b"}, {"other", 1}};
  const HttpReply reply =
      post(request_text("tools/call", {{"name", "op_set"}, {"arguments", arguments}}));
  // The stray byte FF has become U+FFFD, the replacement character.
  EXPECT_EQ(result_text(reply.body), "ran \uFFFD");
  // The line is 3.0 because numbers reach a command as doubles.
  EXPECT_THAT(ran, testing::ElementsAre(R"(op.set {"kind":"b","line":3.0,"on":false,"text":"x"})"));
}

TEST_F(Protocol, ABadCallIsAToolErrorAndRunsNothing) {
  const std::string invalid = "Input validation error: Invalid arguments for tool ";
  // The dotted name belongs to the command and does not find the tool. The array given to "no" is
  // reported before the lookup could fail, null arguments count as none, and several problems come
  // together, one a line.
  const std::pair<const char*, std::string> cases[] = {
      {R"({"name":"op.set"})", "Tool op.set not found"},
      {R"({"name":"help"})", "Tool help not found"},
      {R"({"name":"no","arguments":[]})",
       invalid + "no: Invalid input: expected object, received array"},
      {R"({"name":"op_set","arguments":null})",
       invalid + "op_set: Required at line\nRequired at text"},
      {R"({"name":"op_set","arguments":{"line":"3","text":null,"on":"true","kind":1}})",
       invalid + "op_set: Expected number, received string at line\n"
                 "Expected string, received null at text\n"
                 "Expected boolean, received string at on\n"
                 "Expected 'a' | 'b', received number at kind"},
      {R"({"name":"op_set","arguments":{"line":3,"text":"","kind":"A"}})",
       invalid + "op_set: Invalid enum value. Expected 'a' | 'b', received 'A' at kind"},
  };
  for (const auto& [params, text] : cases) {
    const json reply = response(request_text("tools/call", json::parse(params)));
    EXPECT_EQ(result_text(reply.dump()), "MCP error -32602: " + text);
    EXPECT_EQ(reply["result"]["isError"], true);
  }
  // A name that is no string is a fault of the request itself, so it gives a JSON-RPC error and
  // not a result with isError.
  EXPECT_EQ(response(request_text("tools/call", {{"name", 3}}))["error"]["code"], -32603);
  EXPECT_THAT(ran, testing::IsEmpty());
}

TEST_F(Protocol, ChecksHeaderValues) {
  using enum HttpStatus;
  // A host has to match whole, with case and port left aside, so a longer name that merely begins
  // like a local one is refused. In an origin, what stands before an @ is not the host. Accept
  // must name the types themselves, in lower case and without wildcards, whereas the content type
  // may differ in case and carry parameters.
  const std::pair<HttpHeader, HttpStatus> cases[] = {
      {{"host", "LocalHost:8767"}, Ok},
      {{"host", "[::1]"}, Ok},
      {{"host", "[::1]:80"}, Ok},
      {{"origin", "HTTPS://127.0.0.1:3000"}, Ok},
      {{"host", "localhost.evil.example"}, Forbidden},
      {{"host", "127.0.0.11"}, Forbidden},
      {{"host", ""}, Forbidden},
      {{"origin", "http://localhost:80@evil.example"}, Forbidden},
      {{"origin", "null"}, Forbidden},
      {{"accept", "text/event-stream, application/json;q=0.9"}, Ok},
      {{"accept", "Application/JSON, text/event-stream"}, NotAcceptable},
      {{"accept", "*/*"}, NotAcceptable},
      {{"content-type", " Application/JSON ; charset=utf-8"}, Ok},
      {{"content-type", "application/json-patch+json"}, UnsupportedMediaType},
      {{"mcp-protocol-version", "2024-10-07"}, Ok},
  };
  for (const auto& [header, status] : cases) {
    // The header of the case goes before the usual one of the same name, and so is the one that
    // counts.
    EXPECT_EQ(post(ping, {header}).status, status) << header.name << ": " << header.value;
  }
}

TEST(Json, ReadsExactlyOneTextOfBoundedDepth) {
  // Gives n arrays, each inside the one before: 2 gives [[]].
  const auto nested = [](std::size_t n) { return std::string(n, '[') + std::string(n, ']'); };
  // 127 levels are the most that pass; 128 fail below.
  EXPECT_TRUE(parse_json(nested(127)));
  // The escaped quote keeps the string open, so the 200 brackets are text and add no depth.
  EXPECT_TRUE(parse_json(R"(["\")" + nested(200) + R"("] )"));
  // In the second text the backslash is what is escaped, so the string ends there and the outer
  // array brings the 127 levels to 128. The explicit length 4 keeps the NUL and the x in the text.
  // The rest are a byte order mark, a number too large for a double, a byte that is not UTF-8 and
  // half of a surrogate pair.
  for (const std::string& text : std::vector<std::string>{
           nested(128), R"(["\\",)" + nested(127) + "]", "", "{} x", std::string("{}\0x", 4),
           "\uFEFF{}", "1e999", "\"\xFF\"", R"("\ud800")"}) {
    EXPECT_FALSE(parse_json(text)) << text;
  }
}

}  // namespace
}  // namespace quorvane
