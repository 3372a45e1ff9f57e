/*
 * Joins the window, toolkit, editor and host in one loop on one thread. Each turn waits for
 * events, queues input for the toolkit, hands agents' requests to the console, does upkeep and
 * passes results back, then perhaps lays out and shows a frame. Two optional times,
 * frame_wanted_at_ and upkeep_at_, decide how long the next wait may last. A batch of commands and
 * a screenshot advance in the same loop and can end it.
 */
#include "native_app.h"

#include <fmt/format.h>
#include <optext/overloaded.h>
#include <pxops/png.h>

#include <algorithm>
#include <utility>

#include "commands/command_table.h"
#include "host/out_of_memory.h"
#include "native/files.h"
#include "shell/files.h"
#include "shell/upkeep.h"

namespace quorvane {
namespace {

constexpr double frame_period = 1.0 / 60;
// Left free after every frame that is shown, however long it took, for the calls of agents.
constexpr double least_rest = 0.002;
// While input piles up, frames are laid out one after another and shown only this often.
constexpr double backlog_period = 0.1;
constexpr int screenshot_frame = 21;

std::string welcome_line() {
  return fmt::format(
      "Quorvane {}. Images in Pixels, meshes in Mesh, sound effects and music in Sound, fonts in "
      "Text: edit the ops, or open a .pxop, .mxop, .sxop or .txop (Ctrl+O / drop it on the "
      "window); "
      "type help for the commands.",
      program_version);
}

// An unset time means no appointment, so the other one wins; the result is unset only when both
// are.
std::optional<double> earlier(std::optional<double> a, std::optional<double> b) {
  return a && b ? std::min(a, b) : a ? a : b;
}

// A dialog is modal, but the window behind it still collects what the user does there. Of that,
// only releases count, so that no key or button is left held.
void ignore_user(WindowEvents& events) {
  events.close_requested = false;
  // Event kinds without a case of their own stay too, along with the releases.
  std::erase_if(events.input, [](const ui::Event& event) {
    return std::visit(
        optext::Overloaded{[](const ui::KeyChanged& key) { return key.down; },
                           [](const ui::ButtonChanged& button) { return button.down; },
                           [](const ui::TextTyped&) { return true; },
                           [](const ui::WheelTurned&) { return true; },
                           [](const auto&) { return false; }},
        event);
  });
}

}  // namespace

// The members are built in the order the header declares them, which matters here: the toolkit
// needs the window's scale, and the host needs the app's commands and the window's waker.
NativeApp::NativeApp(const Launch& launch)
    : window_(launch.unattended()),
      toolkit_(window_.pixels_per_point(), Window::clipboard()),
      app_(build_command_table()),
      host_(app_.console.commands(), window_.waker()),
      screenshot_path_(launch.screenshot_path) {
  // Wakes the window instead of setting frame_wanted_at_, so a request made while a frame is being
  // drawn outlives the reset in draw_frame and is seen after the next wait.
  app_.request_frame = window_.waker();
  app_.toolkit_info = {std::string(ui::toolkit_name), std::string(ui::toolkit_version())};
  app_.adapter_info = {"OpenGL", "OpenGL", window_.adapter()};
  app_.console_log.push(LogLevel::Info, welcome_line());
  if (launch.mcp) host_.mcp_server().set_enabled(true, app_.console_log);
  open_launch_files(launch);
  app_.about_open = launch.about;
  if (launch.commands) batch_.emplace(*launch.commands, launch.commands_out);
}

void NativeApp::open_launch_files(const Launch& launch) {
  std::vector<std::string> paths = launch.paths;
  std::erase_if(paths, [&](const std::string& path) { return !host_.file_exists(path); });
  if (!paths.empty()) open_paths(app_, host_, paths);
  // Counts from one: 3 selects index 2, and 0 clears the selection.
  if (launch.select) {
    app_.document().set_selection(*launch.select > 0 ? std::optional(*launch.select - 1)
                                                     : std::nullopt);
  }
}

Result<void> NativeApp::run() {
  while (!closing_ && !host_.quit_requested()) {
    take_events(window_.wait(time_to_sleep()));
    serve_commands();
    // Asked once and kept, because draw_frame changes the times that the answer depends on.
    const bool framed = frame_is_due();
    if (framed) draw_frame();
    window_.set_title(window_title(app_));
    // Until its commands are submitted, the batch advances only after a frame, or freely if none
    // can be drawn. Afterwards it advances every turn, to collect results.
    if (batch_ && (framed || !draws() || batch_->submitted())) step_batch();
    if (framed && screenshot_is_due()) return write_screenshot();
  }
  return {};
}

void NativeApp::take_events(WindowEvents events) {
  const std::vector<DialogResult> answers = host_.take_dialog_results();
  if (!answers.empty()) ignore_user(events);
  if (events.woken || events.exposed || !events.input.empty() || !events.dropped_paths.empty()) {
    want_frame();
  }
  // Added up over turns, since a frame may be laid out without being shown; only presenting clears
  // it.
  exposed_ |= events.exposed;
  for (ui::Event& event : events.input) toolkit_.push(std::move(event));
  if (!events.dropped_paths.empty()) open_paths(app_, host_, events.dropped_paths);
  for (const DialogResult& answer : answers) handle_dialog_result(app_, host_, answer);
  if (events.close_requested) closing_ = confirm_quit(app_, host_);
}

void NativeApp::serve_commands() {
  const ui::Vec2 size = window_.size();
  app_.window_metrics = {window_.pixels_per_point(), size.x, size.y};
  McpServer& server = host_.mcp_server();
  // The reply is kept under the command's id, so it can be sent in a later turn, when the result
  // arrives.
  for (McpRequest& request : server.drain_requests()) {
    const CommandId id = app_.console.submit(app_, host_, request.command, request.arguments);
    server.add_pending(id, std::move(request.reply));
  }

  // Must come before keep_up replaces the time. The first test is needed because comparing a
  // number with an empty optional this way gives true.
  if (upkeep_at_ && now() >= upkeep_at_) want_frame();
  upkeep_at_ = keep_up(app_, host_, now());

  std::vector<CommandResult> results = app_.console.drain_results();
  if (!results.empty()) want_frame();
  // Copied before the results are moved into the server, as both want them.
  if (batch_) batch_results_.insert(batch_results_.end(), results.begin(), results.end());
  server.send_replies(std::move(results));
}

bool NativeApp::frame_is_due() const {
  return draws() && frame_wanted_at_ && now() >= std::max(*frame_wanted_at_, rest_until_);
}

void NativeApp::draw_frame() {
  const double start = now();
  toolkit_.frame(start, window_.size(), [&] { draw_editor(); });
  ++frames_;
  window_.set_cursor(toolkit_.cursor());
  frame_wanted_at_.reset();
  if (const auto after = toolkit_.next_frame_after()) want_frame(*after);
  // The batch and the screenshot both count on frames, which would otherwise stop coming once the
  // editor is idle.
  if (screenshot_path_ || (batch_ && !batch_->submitted())) want_frame();

  const bool backlog = toolkit_.has_queued_events();
  if (!window_.visible() || !(exposed_ || toolkit_.needs_rendering())) return;
  // If the last showing was at 2.00 s, a frame begun at 2.05 with input still queued is not shown,
  // but one begun at 2.11 is.
  if (backlog && start < presented_at_ + backlog_period) return;
  toolkit_.render();
  window_.present();
  exposed_ = false;
  presented_at_ = now();
  // A frame from 0 to 5 ms rests until 16.7 ms; one that took 20 ms rests until 22 ms. With a
  // backlog the old limit stays, so the next layout is not held up.
  if (!backlog) rest_until_ = std::max(start + frame_period, presented_at_ + least_rest);
}

// The widgets' scopes unwind cleanly, so a panel that runs out of memory costs only the rest of its
// frame, and the user can still save.
void NativeApp::draw_editor() {
  const Result<void> drawn = catch_out_of_memory([&] { frame_.draw(app_, host_); });
  // The exchange gives whether the previous frame failed, so a panel that fails in every frame is
  // reported once, and again only after a frame has succeeded.
  if (!std::exchange(frame_failed_, !drawn)) app_.console_log.report(drawn);
}

void NativeApp::step_batch() {
  // Taken before the step, which may submit the commands. Setting upkeep_at_ to now then makes the
  // next wait return at once.
  const bool waited = !batch_->submitted();
  batch_->step(app_, host_, std::exchange(batch_results_, {}));
  // The results of what has just been submitted are collected in the next turn.
  if (waited) upkeep_at_ = now();
  if (!batch_->done()) return;
  batch_.reset();
  // With a screenshot still to take, the loop goes on until it is written.
  closing_ |= !screenshot_path_;
}

bool NativeApp::screenshot_is_due() const {
  return screenshot_path_ && frames_ >= screenshot_frame && !batch_ && !is_working(app_) &&
         toolkit_.settled();
}

Result<void> NativeApp::write_screenshot() {
  // Rendered again because draw_frame renders nothing for an invisible window, and because the
  // back buffer is undefined after a swap. It is read here before any further present.
  toolkit_.render();
  const Picture picture = window_.read_pixels();
  const Bytes png = pxops::png::rgba(picture.width, picture.height, picture.rgba);
  const Result<void> written =
      native::write_file(*screenshot_path_, png, native::MissingFolders::Refuse);
  if (!written) return fail("could not write {}: {}", *screenshot_path_, written.error());
  return {};
}

std::optional<double> NativeApp::time_to_sleep() const {
  std::optional<double> wake_at = upkeep_at_;
  // A wanted frame that cannot be drawn is left out. Its time would soon be past, and the loop
  // would spin with waits of zero.
  if (draws() && frame_wanted_at_)
    wake_at = earlier(wake_at, std::max(*frame_wanted_at_, rest_until_));
  if (!wake_at) return std::nullopt;
  return std::max(*wake_at - now(), 0.0);
}

void NativeApp::want_frame(double after_seconds) {
  // A later request never postpones an earlier one.
  frame_wanted_at_ = earlier(frame_wanted_at_, now() + after_seconds);
}

// Counts from started_, so the initial zeros in both times are due in the first turn. The steady
// clock is unaffected by changes to the system time.
double NativeApp::now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

}  // namespace quorvane
