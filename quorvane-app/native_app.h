// The running program: the editor, its host and its window, and the loop that joins them.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "batch_run.h"
#include "gui/frame/editor_frame.h"
#include "gui/widgets/toolkit.h"
#include "launch.h"
#include "native/native_host.h"
#include "shell/app.h"
#include "window.h"

namespace quorvane {

// The loop sleeps until something happens. Each turn serves dialogs, agents and the command queue
// at once, but lays a frame out only when one is due and can be seen, and renders it only if it
// differs from the last.
class NativeApp {
 public:
  // Throws std::runtime_error when there can be no window.
  explicit NativeApp(const Launch& launch);

  // Returns when the program is to end; fails when the screenshot could not be written.
  Result<void> run();

 private:
  void open_launch_files(const Launch& launch);
  void take_events(WindowEvents events);
  void serve_commands();
  bool frame_is_due() const;
  void draw_frame();
  void draw_editor();
  void step_batch();
  bool screenshot_is_due() const;
  Result<void> write_screenshot();
  std::optional<double> time_to_sleep() const;

  void want_frame(double after_seconds = 0);
  bool draws() const { return window_.visible() || screenshot_path_; }
  double now() const;

  const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  Window window_;
  ui::Toolkit toolkit_;
  App app_;
  NativeHost host_;
  EditorFrame frame_;

  std::optional<double> frame_wanted_at_ = 0.0;
  std::optional<double> upkeep_at_ = 0.0;
  double presented_at_ = 0;
  double rest_until_ = 0;  // No frame before this, unless input is piling up.
  bool exposed_ = false;
  bool frame_failed_ = false;
  int frames_ = 0;

  std::optional<BatchRun> batch_;
  std::vector<CommandResult> batch_results_;
  std::optional<std::string> screenshot_path_;
  bool closing_ = false;
};

}  // namespace quorvane
