// The Host of the desktop program.
#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "host/host.h"
#include "mcp/server.h"
#include "native/audio.h"

namespace quorvane {

// Destroy it before SDL_Quit.
class NativeHost final : public Host {
 public:
  // `wake` asks for a frame, from any thread, for as long as the host lives.
  NativeHost(std::span<const CommandSpec> commands, std::function<void()> wake);

  Result<Bytes> read_file(const std::string& path) override;
  Result<void> write_file(const std::string& path, ByteSpan bytes) override;
  bool file_exists(const std::string& path) override;
  std::optional<std::string> canonical_path(const std::string& path) override;

  // Blocks until the dialog is closed, then asks for the frame that handles its answer.
  void request_dialog(DialogRequest request) override;
  // The answers since the last call, oldest first.
  std::vector<DialogResult> take_dialog_results() { return std::exchange(dialog_results_, {}); }

  bool can_quit() const override { return true; }
  void quit() override { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  McpControl* mcp() override { return &mcp_; }
  McpServer& mcp_server() { return mcp_; }

  Result<void> play_sound(Voice voice) override { return audio_.play(std::move(voice)); }
  void stop_sound() override { audio_.stop(); }
  void set_volume(float volume) override { audio_.set_volume(volume); }
  std::optional<PlaybackPosition> playback_position() override { return audio_.position(); }

  bool offer_render_job(const RenderJobSpec&) override { return false; }
  std::vector<FinishedRender> take_finished_renders() override { return {}; }

 private:
  std::function<void()> wake_;
  McpServer mcp_;
  Audio audio_;
  std::vector<DialogResult> dialog_results_;
  bool quit_requested_ = false;
};

}  // namespace quorvane
