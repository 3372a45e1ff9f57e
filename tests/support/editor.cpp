/*
 * Drives a running editor from two sides: pointer and keys through the virtual screen, and tool
 * calls as JSON-RPC posts to its port on the loopback address. The constructor waits until the
 * port belongs to the process it started, and sends its first call only then. Both inputs take
 * effect some time later, so the checks poll through `call` until the text matches, and `settle`
 * uses a hover highlight as proof that earlier input has been handled.
 */
#include "support/editor.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>

#include "support/mcp_port.h"

namespace quorvane::test {
namespace {

// A corner of the "File" title's highlight, and a place that never reacts to the pointer.
constexpr Point file_title{10, 14};
constexpr Point empty_place{900, 14};
constexpr std::uint32_t panel_colour = 0x141519;

// The body of the reply; none while nothing listens.
std::optional<std::string> post(const std::string& body) {
  const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address{AF_INET, htons(mcp_port), {htonl(INADDR_LOOPBACK)}};
  std::string reply;
  // When nothing accepts the connection the reply stays empty, has no end of headers, and so gives
  // none.
  if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    const std::string request = fmt::format(
        "POST /mcp HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
        "Accept: application/json, text/event-stream\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\n\r\n{}",
        body.size(), body);
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    std::array<char, 4096> buffer;
    // The request asks for the connection to be closed, so reading until the end collects the
    // whole reply.
    for (ssize_t size; (size = read(connection, buffer.data(), buffer.size())) > 0;) {
      reply.append(buffer.data(), static_cast<std::size_t>(size));
    }
  }
  close(connection);
  const std::size_t head = reply.find("\r\n\r\n");
  return head == std::string::npos ? std::nullopt : std::optional(reply.substr(head + 4));
}

Environment in_window(Environment environment, const VirtualScreen& screen,
                      const TemporaryFolder& folder) {
  environment["DISPLAY"] = screen.name();
  // The folder comes first in the search path, so the `zenity` script that `answer_file_dialog`
  // writes there is found before an installed one.
  environment["PATH"] = fmt::format("{}:{}", folder.path().string(), std::getenv("PATH"));
  return environment;
}

}  // namespace

// The process needs the screen's name and the folder's path, which works because both members are
// declared before it and so are built first.
Editor::Editor(std::vector<std::string> arguments, Environment environment)
    : process(start_with_server(std::move(arguments),
                                in_window(std::move(environment), screen, folder), folder.path())) {
  if (!serves_mcp(process)) {
    throw std::runtime_error("the editor did not start: " + process.errors());
  }
  call("app_status");
  screen.focus(window());
  settle();
}

std::string Editor::call(const std::string& tool, const nlohmann::json& arguments) {
  const nlohmann::json request = {{"jsonrpc", "2.0"},
                                  {"id", 1},
                                  {"method", "tools/call"},
                                  {"params", {{"name", tool}, {"arguments", arguments}}}};
  // No reply becomes an empty object, which then fails the check for a result like any other bad
  // answer.
  const auto reply = nlohmann::json::parse(post(request.dump()).value_or("{}"));
  if (!reply.contains("result") || reply["result"].value("isError", false)) {
    throw std::runtime_error(
        fmt::format("{} failed: {}\n{}", tool, reply.dump(), process.errors()));
  }
  return reply["result"]["content"][0].value("text", "");
}

std::string Editor::source() { return call("doc_source"); }

testing::AssertionResult Editor::source_becomes(const std::string& expected) {
  if (eventually([&] { return source() == expected; })) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the document is\n" << source() << "and not\n" << expected;
}

testing::AssertionResult Editor::reports(const std::string& tool, std::string_view text) {
  if (eventually([&] { return call(tool).find(text) != std::string::npos; })) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << tool << " does not say \"" << text << "\":\n" << call(tool);
}

// Input is handled in order, so when the pointer's last move shows, all before it has been handled.
void Editor::settle() {
  // The title has to light up and then go dark. One round would not do, as the title may already
  // be in that state before the move is handled. Ending on the empty place leaves it dark for the
  // next call.
  for (const bool over_title : {true, false}) {
    screen.move(over_title ? file_title : empty_place);
    const auto shown = [&] {
      return screen.pixel(empty_place) == panel_colour &&
             (screen.pixel(file_title) != panel_colour) == over_title;
    };
    if (!eventually(shown))
      throw std::runtime_error("the editor stands still: " + process.errors());
  }
}

void Editor::answer_file_dialog(std::string_view name) {
  // Stands in for the dialog program: it prints the chosen path, as zenity does, and needs the
  // execute permission set below to be run.
  write_text(folder / "zenity", fmt::format("#!/bin/sh\necho '{}'\n", (folder / name).string()));
  std::filesystem::permissions(folder / "zenity", std::filesystem::perms::owner_all);
}

}  // namespace quorvane::test
