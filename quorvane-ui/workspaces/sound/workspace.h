// The sound workspace: its document, its renders, and the settings of playback and note entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/sound_document.h"
#include "workspaces/cache.h"
#include "workspaces/sound/mixer.h"
#include "workspaces/sound/pattern_grid.h"
#include "workspaces/sound/render_worker.h"

namespace quorvane {

struct SoundViewState {
  // These three outlive a document.
  std::uint32_t step = 1;  // Rows that the tracker's cursor advances after an entry.
  bool loop = true;
  std::uint8_t octave = 4;  // Of the note keys.

  std::optional<double> pending_play{};           // Seconds to play from, once the render arrives.
  std::optional<std::uint64_t> played{};          // The identity of the render last started.
  std::optional<std::string> playback_message{};  // Why it did not play.

  std::optional<std::string> instrument{};  // For new notes.
  CellPosition cursor{};
  bool tracker_entry = false;  // The tracker takes the arrow and note keys.
  bool cursor_moved = false;   // By the keyboard; the view scrolls to it and clears this.

  double zoom = 1.0;                       // Of the time line; 1 shows it all.
  double offset = 0.0;                     // The first sample that shows.
  std::optional<double> centre_request{};  // A second to bring to the middle.
  bool follow = false;                     // The time line keeps up with the play head.
};

inline void reset_sound_view(SoundViewState& view) {
  view = {.step = view.step, .loop = view.loop, .octave = view.octave};
}

// Rendering is deterministic, so what was asked for identifies a render.
struct RenderRequest {
  std::optional<std::size_t> program_pointer{};
  RenderTarget target{};
  std::uint64_t version = 0;
  std::vector<bool> silenced{};  // One flag a group.

  bool operator==(const RenderRequest&) const = default;
};

struct RenderJob {
  RenderRequest request;
  std::uint64_t identity = 0;
  bool for_view = false;                   // The result becomes the last render.
  bool keep_whole = false;                 // It becomes the whole-sound render.
  std::unique_ptr<RenderWorker> worker{};  // Null when the host took the job.
};

struct RenderFailure {
  RenderRequest request;
  std::string message;
};

// What has been rendered of the open document.
struct SoundRenders {
  std::optional<RenderJob> job;
  Cache<SharedRender, RenderRequest> last;  // What the view shows and plays.
  Cache<SharedRender> whole;                // Every line with nothing silenced, by version.
  // No job tries these again until the request changes.
  std::optional<RenderFailure> view_failure;
  std::optional<RenderFailure> background_failure;
};

struct SoundWorkspace {
  SoundDocument document;
  SoundViewState view;
  SoundRenders renders;

  // These outlive a document.
  MixerState mixer;
  std::shared_ptr<SharedNotes> notes = make_shared_notes();
  std::uint64_t render_counter = 1;  // The last identity handed out.
};

// Also resets the view and drops the renders, with the job that is running.
void load_sound_document(SoundWorkspace& workspace, std::string_view text,
                         std::optional<std::string> path);

}  // namespace quorvane
