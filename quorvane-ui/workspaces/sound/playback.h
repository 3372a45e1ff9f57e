// Starting, stopping and following what the host plays. Every start replaces the sound before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/host.h"
#include "workspaces/sound/workspace.h"

namespace quorvane {

// Plays from `from` seconds, looping while Loop is on, and says what plays.
Result<std::string> play_render(SoundViewState& view, Host& host, const SharedRender& render,
                                double from);

// Plays what the view shows: at once if it is rendered, otherwise when it is.
Result<std::string> play_view(SoundWorkspace& workspace, Host& host, double from);

// play_view for a click, whose refusal becomes the playback message.
void play_view_or_explain(SoundWorkspace& workspace, Host& host, double from);

// Anything at all plays, or a play waits for its render.
bool is_playing(const SoundViewState& view, Host& host);
void stop_playing(SoundViewState& view, Host& host);

// One short note of a sound, wherever the program pointer stands. Any failure plays nothing.
void preview_note(const SoundDocument& document, Host& host, std::string_view name,
                  std::uint8_t note);

struct ShownSound {
  SharedRender render{};                   // An older one while the newer is on its way, or null.
  std::optional<std::size_t> play_head{};  // In samples, while that very render plays.
};

// The start of the view's frame. Keeps the render current, carries out a pending play, and lets
// the render shown take over from an older one that plays, so that edits are heard without a stop.
ShownSound advance_sound(SoundWorkspace& workspace, Host& host, const std::function<void()>& wake);

}  // namespace quorvane
