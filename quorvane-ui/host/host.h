// The one interface through which the editor reaches the operating system.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/basics.h"
#include "host/dialog.h"
#include "host/render_job.h"
#include "host/voice.h"

namespace quorvane {

class ConsoleLog;

// The switch of a host's MCP server.
class McpControl {
 public:
  virtual ~McpControl() = default;

  virtual bool is_running() const = 0;
  // Starts or stops the server, which writes its own status lines to `log`.
  virtual void set_enabled(bool on, ConsoleLog& log) = 0;
  // A command line that connects an outside client.
  virtual std::string connect_command() const = 0;
};

// Called on the UI thread only. Paths are UTF-8. A file error is the system's own message, without
// the path: callers put it into a sentence of theirs.
class Host {
 public:
  virtual ~Host() = default;

  virtual Result<Bytes> read_file(const std::string& path) = 0;
  // Replaces the file with exactly these bytes, creating it and its folders as needed.
  virtual Result<void> write_file(const std::string& path, ByteSpan bytes) = 0;
  // True for a folder too; false on any error.
  virtual bool file_exists(const std::string& path) = 0;
  // The absolute path without links, "." or ".."; none when the file cannot be reached.
  virtual std::optional<std::string> canonical_path(const std::string& path) = 0;

  // Each request gets exactly one DialogResult, later: never from inside this call.
  virtual void request_dialog(DialogRequest request) = 0;

  virtual bool can_quit() const = 0;
  // Ends the program after this frame. The editor has already asked about unsaved changes.
  virtual void quit() = 0;

  // Null when the host has no MCP server.
  virtual McpControl* mcp() = 0;

  // Replaces whatever plays. A failure is a text for the user.
  virtual Result<void> play_sound(Voice voice) = 0;
  virtual void stop_sound() = 0;
  // The master volume, 0 to 1.
  virtual void set_volume(float volume) = 0;
  // None when nothing plays.
  virtual std::optional<PlaybackPosition> playback_position() = 0;

  // True when the host takes the job and will deliver it through take_finished_renders. Otherwise
  // the editor runs it on a thread of its own.
  virtual bool offer_render_job(const RenderJobSpec& job) = 0;
  virtual std::vector<FinishedRender> take_finished_renders() = 0;
};

// Host::write_file, failing with "could not write PATH: REASON".
Result<void> write_file(Host& host, const std::string& path, ByteSpan bytes);

}  // namespace quorvane
