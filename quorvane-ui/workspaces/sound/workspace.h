// The sound workspace: its document, and the settings of playback and note entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "documents/sound_document.h"

namespace quorvane {

struct SoundViewState {
  // These three outlive a document.
  std::uint32_t step = 1;  // Rows that the tracker's cursor advances after an entry.
  bool loop = true;
  std::uint8_t octave = 4;  // Of the note keys.

  std::optional<double> pending_play{};     // Seconds to play from, once the render arrives.
  std::optional<std::string> instrument{};  // For new notes.
  std::uint32_t cursor_row = 0;
  std::size_t cursor_channel = 0;
  bool tracker_entry = false;  // The tracker takes the arrow and note keys.
  bool cursor_moved = false;   // By the keyboard; the view scrolls to it and clears this.
  double zoom = 1.0;           // Of the time line; 1 shows it all.
  double offset = 0.0;         // The first sample that shows.
};

inline void reset_sound_view(SoundViewState& view) {
  view = {.step = view.step, .loop = view.loop, .octave = view.octave};
}

struct SoundWorkspace {
  SoundDocument document;
  SoundViewState view;
};

// Also resets the view.
void load_sound_document(SoundWorkspace& workspace, std::string_view text,
                         std::optional<std::string> path);

}  // namespace quorvane
