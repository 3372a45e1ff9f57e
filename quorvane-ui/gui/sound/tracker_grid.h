// A pattern as a tracker: a row for each of its rows, a column for each channel.
#pragma once

#include <cstddef>
#include <optional>

#include "gui/widgets/geometry.h"
#include "workspaces/sound/workspace.h"

namespace quorvane {

class TrackerGrid {
 public:
  void draw(SoundWorkspace& sound, const PatternGrid& grid, std::optional<std::size_t> play_head,
            const ui::Rect& area);

 private:
  float scrolled_x_ = 0;  // As of the last frame.
};

}  // namespace quorvane
