// The time line laid across the screen, and the marks on it that the waveform and the lanes share.
#pragma once

#include <cstddef>
#include <optional>

#include "workspaces/sound/time_line.h"

namespace quorvane {

// The samples from `first` up to `end`; never none.
struct SampleRange {
  std::size_t first;
  std::size_t end;
};

struct TimeAxis {
  const SoundRender& render;
  std::optional<std::size_t> play_head;
  TimeLine line;
  float left;
  float right;

  float width() const;  // At least 1.
  float x_of(double sample) const;
  // Of the width: 0 at and before the left edge, 1 at and after the right.
  double fraction_at(float x) const;

  // A column is a point wide.
  int columns() const { return static_cast<int>(width()); }
  SampleRange samples_of(int column) const;

  // These draw only what lies between the axis's ends.
  void paint_loop_band(float top, float bottom) const;
  void paint_play_head(float top, float bottom) const;
};

}  // namespace quorvane
