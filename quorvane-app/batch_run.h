// Batch mode: runs a list of console commands and prints their results to standard output.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "console/console.h"

namespace quorvane {

class BatchRun {
 public:
  // Images go to `out_dir`, which must exist.
  BatchRun(std::vector<std::string> commands, std::string out_dir)
      : commands_(std::move(commands)), out_dir_(std::move(out_dir)) {}

  // Called once a frame with the commands that have finished since the last call. The batch is
  // submitted in its fifth frame, when the window has found its size and the views have fitted.
  void step(App& app, Host& host, std::span<const CommandResult> results);

  bool submitted() const { return commands_.empty(); }
  bool done() const { return submitted() && awaited_.empty(); }

 private:
  void submit(App& app, Host& host, const std::string& text);
  void print(const std::string& text, const CommandOutput& output) const;

  std::vector<std::string> commands_;
  std::string out_dir_;
  std::map<CommandId, std::string> awaited_;
  int frames_ = 0;
};

}  // namespace quorvane
