// The part of a sound that the view shows, and how zooming, scrolling and playing move it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "workspaces/sound/workspace.h"

namespace quorvane {

// In samples.
struct TimeLine {
  double start = 0.0;
  double span = 1.0;
  double length = 1.0;  // Of the whole sound; at least 1.
  double rate = 1.0;

  bool is_zoomed() const { return span < length; }
  // `fraction` is 0 at the left edge and 1 at the right.
  double sample_at(double fraction) const { return start + fraction * span; }
  double fraction_of(double sample) const { return (sample - start) / span; }
};

// This frame's time line. It carries out a centre request, and turns the page when a play head that
// it has been following leaves it.
TimeLine advance_time_line(SoundViewState& view, const SoundRender& render,
                           std::optional<std::size_t> play_head);

// These are the user's moves, which stop the following. The sample `anchor` stays where it shows.
void zoom_time_line(SoundViewState& view, const TimeLine& line, double factor, double anchor);
void scroll_time_line(SoundViewState& view, const TimeLine& line, double samples);
void show_whole_time_line(SoundViewState& view);

// The seconds between ticks when the time line is `width` points wide.
double tick_step(const TimeLine& line, double width);

// "1:05.0"
std::string clock_text(double seconds);

}  // namespace quorvane
