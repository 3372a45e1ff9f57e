// A host with no operating system behind it, for tests and benchmarks. Its state is open to them.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/host.h"

namespace quorvane {

class MemoryHost final : public Host {
 public:
  // Files. A relative path is taken from the root, and a folder exists while a file lies in it.
  void put_file(const std::string& path, std::string_view content);
  // Throws when there is no such file.
  const std::string& file(const std::string& path) const;
  std::map<std::string, std::string> files;  // By canonical path.
  std::set<std::string> read_only;           // Canonical paths that cannot be written.
  std::size_t reads = 0;

  std::deque<DialogRequest> dialogs;  // Not yet answered, oldest first.

  bool quit_allowed = true;
  bool quit_requested = false;
  McpControl* mcp_control = nullptr;

  std::optional<Voice> playing;            // It stays at its start.
  std::optional<std::string> sound_error;  // While set, play_sound fails with it.
  float volume = 0.7f;

  bool takes_render_jobs = false;
  std::vector<RenderJobSpec> render_jobs;  // Those taken.
  std::vector<FinishedRender> finished_renders;

  Result<Bytes> read_file(const std::string& path) override;
  Result<void> write_file(const std::string& path, ByteSpan bytes) override;
  bool file_exists(const std::string& path) override;
  std::optional<std::string> canonical_path(const std::string& path) override;
  void request_dialog(DialogRequest request) override { dialogs.push_back(std::move(request)); }
  bool can_quit() const override { return quit_allowed; }
  void quit() override { quit_requested = true; }
  McpControl* mcp() override { return mcp_control; }
  Result<void> play_sound(Voice voice) override;
  void stop_sound() override { playing.reset(); }
  void set_volume(float level) override { volume = level; }
  std::optional<PlaybackPosition> playback_position() override;
  bool offer_render_job(const RenderJobSpec& job) override;
  std::vector<FinishedRender> take_finished_renders() override;

 private:
  bool is_folder(const std::string& path) const;
};

}  // namespace quorvane
