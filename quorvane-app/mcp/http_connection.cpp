#include "mcp/http_connection.h"

#include <fmt/chrono.h>

#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/status.hpp>
#include <cstdio>
#include <ctime>
#include <limits>

namespace quorvane {
namespace {

namespace http = boost::beast::http;
using boost::beast::error_code;
using boost::beast::string_view;

constexpr std::uint32_t max_head_size = 64 * 1024;
constexpr int http_1_1 = 11;

// Builds an HttpRequest. Memory follows the bytes that arrive, never a length that was announced.
class RequestParser final : public http::basic_parser<true> {
 public:
  RequestParser() {
    header_limit(max_head_size);
    body_limit(std::numeric_limits<std::uint64_t>::max());
  }

  const HttpRequest& request() const { return request_; }

  // Only a POST's body is read, and only up to the limit.
  bool has_enough() const {
    return is_done() || (is_header_done() && (request_.method != "POST" || body_is_cut_));
  }

  // Whether the peer waits to be asked for the body.
  bool expects_continue() const {
    const std::string* expect = header_value(request_, "expect");
    return version_ == http_1_1 && expect && ascii_lowercase(*expect) == "100-continue";
  }

  // Whether the peer wants to go on, and its next request starts where we stopped reading.
  bool allows_another_request() const { return version_ == http_1_1 && is_done() && keep_alive(); }

 private:
  void on_request_impl(http::verb, string_view method, string_view target, int version,
                       error_code&) override {
    request_.method = method;
    request_.target = target;
    version_ = version;
  }

  void on_field_impl(http::field, string_view name, string_view value, error_code&) override {
    if (is_header_done()) return;  // A trailer.
    request_.headers.push_back({ascii_lowercase(name), std::string(value)});
  }

  std::size_t on_body_impl(string_view bytes, error_code&) override {
    const std::size_t room = max_body_size - request_.body.size();
    request_.body.append(bytes.data(), std::min(bytes.size(), room));
    body_is_cut_ = body_is_cut_ || bytes.size() > room;
    return bytes.size();
  }

  std::size_t on_chunk_body_impl(std::uint64_t, string_view bytes, error_code& error) override {
    return on_body_impl(bytes, error);
  }

  void on_response_impl(int, string_view, int, error_code&) override {}
  void on_header_impl(error_code&) override {}
  void on_body_init_impl(const boost::optional<std::uint64_t>&, error_code&) override {}
  void on_chunk_header_impl(std::uint64_t, string_view, error_code&) override {}
  void on_finish_impl(error_code&) override {}

  HttpRequest request_;
  int version_ = 0;
  bool body_is_cut_ = false;
};

std::string reply_text(const HttpReply& reply, bool keep_alive) {
  const auto status = static_cast<unsigned>(reply.status);
  const std::string_view reason = http::obsolete_reason(http::int_to_status(status));
  std::string text =
      fmt::format("HTTP/1.1 {} {}\r\nDate: {:%a, %d %b %Y %T} GMT\r\nContent-Length: {}\r\n",
                  status, reason, fmt::gmtime(std::time(nullptr)), reply.body.size());
  if (!reply.body.empty()) text += "Content-Type: application/json\r\n";
  if (reply.status == HttpStatus::MethodNotAllowed) text += "Allow: POST\r\n";
  if (!keep_alive) text += "Connection: close\r\n";
  return text.append("\r\n").append(reply.body);
}

// Takes the parser one step on: the head, or a piece of the body. What follows stays in `unread`.
Result<void> parse_some(RequestParser& parser, Socket& socket, std::string& unread) {
  while (true) {
    if (!unread.empty()) {
      error_code error;
      unread.erase(0, parser.put(boost::asio::buffer(unread), error));
      if (!error) return {};
      if (error != http::error::need_more) return fail("{}", error.message());
      // The parser itself sets no bound on a chunk's header or on the trailers.
      if (unread.size() > max_head_size) return system_failure(EMSGSIZE);
    }
    OPTEXT_CHECK(socket.receive(unread, stall_limit));
  }
}

Result<void> read_body(RequestParser& parser, Socket& socket, std::string& unread) {
  if (!parser.has_enough() && parser.expects_continue()) {
    OPTEXT_CHECK(socket.send("HTTP/1.1 100 Continue\r\n\r\n"));
  }
  while (!parser.has_enough()) OPTEXT_CHECK(parse_some(parser, socket, unread));
  return {};
}

// Gives whether the connection can take another request.
bool serve_request(Socket& socket, std::string& unread, const HttpHandler& handler) {
  RequestParser parser;
  if (!parse_some(parser, socket, unread)) {
    socket.send(reply_text({HttpStatus::BadRequest}, false));
    return false;
  }
  if (const auto read = read_body(parser, socket, unread); !read) {
    fail_request(socket, read.error());
    return false;
  }
  const HttpReply reply = handler(parser.request());
  const bool keep_alive = parser.allows_another_request() && !socket.is_stopped();
  const auto sent = socket.send(reply_text(reply, keep_alive));
  if (!sent) report_request_failure(sent.error());
  return keep_alive && sent;
}

}  // namespace

void serve_connection(Socket& socket, const HttpHandler& handler) {
  try {
    std::string unread;
    // Between requests a client may be idle for as long as it likes.
    while (!unread.empty() || socket.receive(unread, std::nullopt)) {
      if (!serve_request(socket, unread, handler)) break;
    }
  } catch (const std::exception& error) {
    fail_request(socket, error.what());
  }
  socket.finish();
}

void report_request_failure(std::string_view reason) {
  std::fputs(fmt::format("[mcp] request failed: {}\n", reason).c_str(), stderr);
}

void fail_request(Socket& socket, std::string_view reason) {
  report_request_failure(reason);
  socket.send(reply_text({HttpStatus::InternalServerError}, false));
}

}  // namespace quorvane
