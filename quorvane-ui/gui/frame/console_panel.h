// The bottom panel: the status bar, the log and the input line.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "gui/frame/console_input.h"
#include "gui/widgets/geometry.h"
#include "host/console_log.h"

namespace quorvane {

class ConsolePanel {
 public:
  void draw(App& app, Host& host);

 private:
  // One line on screen of a log line, which may have several.
  struct Row {
    std::string text;
    LogLevel level;
    std::uint64_t log_line;  // Counted as by ConsoleLog::pushed.
  };

  void log_view(const ConsoleLog& log);
  void update_rows(const ConsoleLog& log, float width);
  void input_line(App& app, Host& host);
  void suggestion_popup(ConsoleInput::Commands commands, ui::Rect input_row);

  ConsoleInput input_;
  bool refocus_ = false;

  std::deque<Row> rows_;
  std::uint64_t wrapped_lines_ = 0;
  float wrapped_width_ = 0;
};

}  // namespace quorvane
