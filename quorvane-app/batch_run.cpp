#include "batch_run.h"

#include <fmt/format.h>

#include <cstdio>
#include <utility>

#include "console/arguments.h"
#include "host/paths.h"
#include "native/files.h"
#include "shell/app.h"

namespace quorvane {
namespace {

constexpr int submit_frame = 5;

}  // namespace

void BatchRun::step(App& app, Host& host, std::span<const CommandResult> results) {
  if (!submitted() && ++frames_ >= submit_frame) {
    for (const std::string& text : std::exchange(commands_, {})) submit(app, host, text);
  }
  for (const CommandResult& result : results) {
    if (const auto entry = awaited_.extract(result.id)) print(entry.mapped(), result.output);
  }
  std::fflush(stdout);
}

void BatchRun::submit(App& app, Host& host, const std::string& text) {
  const std::vector<std::string> words = tokenize_line(text);
  const CommandSpec* command =
      words.empty() ? nullptr : find_command(app.console.commands(), words[0]);
  const Result<CommandArgs> arguments =
      command ? parse_arguments(*command, std::span(words).subspan(1)) : fail("Unknown command.");
  if (arguments) {
    awaited_[app.console.submit(app, host, command->name, *arguments)] = text;
  } else {
    fmt::print("> {}\n{}\n", text, arguments.error());
  }
}

void BatchRun::print(const std::string& text, const CommandOutput& output) const {
  fmt::print("> {}\n{}{}\n", text, output.ok ? "" : "ERROR ", output.text);
  if (!output.image) return;
  const std::string path = join_path(out_dir_, output.file_name.value_or("capture.png"));
  const Result<void> written =
      native::write_file(path, output.image->png, native::MissingFolders::Refuse);
  if (written) {
    fmt::print("  image {}×{} → {}\n", output.image->width, output.image->height, path);
  } else {
    fmt::print("  image not written to {}: {}\n", path, written.error());
  }
}

}  // namespace quorvane
