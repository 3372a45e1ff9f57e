/*
 * Works out which samples the view shows and moves that window. advance_time_line derives a
 * TimeLine from the view state each frame, and the zoom and scroll functions take that line and
 * write zoom and offset back for the next one. Both also end the following of the play head.
 */
#include "workspaces/sound/time_line.h"

#include <optext/saturate.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace quorvane {
namespace {

constexpr double shortest_span_seconds = 0.25;
constexpr double follow_margin = 0.05;  // Of the span, left of the play head on a new page.
constexpr double least_tick_distance = 70.0;
constexpr std::array<double, 13> tick_steps = {0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1,
                                               2,    5,     10,   15,  30,   60};

double allowed_span(const TimeLine& line, double wanted) {
  // The sound's length has the last word, so a sound shorter than a quarter of a second shows
  // whole. At a rate of 44100 the least span is 11025 samples.
  return std::min(line.length, std::max(wanted, shortest_span_seconds * line.rate));
}

void place(SoundViewState& view, const TimeLine& line, double start) {
  // Reads view.zoom, so a new zoom must be stored first. At zoom 4, a sound of 1000 samples can
  // start no later than 750.
  view.offset = std::clamp(start, 0.0, line.length - line.length / std::max(view.zoom, 1.0));
  view.follow = false;
}

}  // namespace

TimeLine advance_time_line(SoundViewState& view, const SoundRender& render,
                           std::optional<std::size_t> play_head) {
  // The floors of 1 keep an empty render from causing a division by zero.
  TimeLine line{.length = std::max(static_cast<double>(render.size()), 1.0),
                .rate = std::max(static_cast<double>(render.rate), 1.0)};
  line.span = allowed_span(line, line.length / std::max(view.zoom, 1.0));
  const auto show_from = [&](double sample) {
    view.offset = sample;
    line.start = std::clamp(sample, 0.0, line.length - line.span);
  };
  // Taking the request clears it, so it moves the view once and later frames can scroll away.
  const std::optional<double> centre = std::exchange(view.centre_request, std::nullopt);
  show_from(centre ? *centre * line.rate - line.span / 2 : view.offset);

  if (play_head && line.is_zoomed()) {
    const auto head = static_cast<double>(*play_head);
    if (head >= line.start && head <= line.start + line.span) {
      view.follow = true;
    } else if (view.follow) {
      // With a span of 1000 and the head at 5000, the new page starts at 4950.
      show_from(head - follow_margin * line.span);
    }
  }
  return line;
}

void zoom_time_line(SoundViewState& view, const TimeLine& line, double factor, double anchor) {
  const double span = allowed_span(line, line.span / factor);
  // Stored from the span after limiting, so zooming on at a limit does not build up.
  view.zoom = line.length / span;
  // With start 1000, span 1000, anchor 1500 and factor 2, the new span is 500 and the start 1250,
  // which leaves the anchor in the middle.
  place(view, line, anchor - line.fraction_of(anchor) * span);
}

void scroll_time_line(SoundViewState& view, const TimeLine& line, double samples) {
  place(view, line, line.start + samples);
}

void show_whole_time_line(SoundViewState& view) {
  view.zoom = 1.0;
  view.offset = 0.0;
  view.follow = false;
}

double tick_step(const TimeLine& line, double width) {
  const auto is_wide_enough = [&](double step) {
    return step / (line.span / line.rate) * width >= least_tick_distance;
  };
  // The search leaves out the last step, so when none is wide enough it ends on 60. For 10 seconds
  // over 800 points, 0.5 gives 40 points and 1 gives 80, so 1 is taken.
  return *std::find_if(tick_steps.begin(), tick_steps.end() - 1, is_wide_enough);
}

std::string clock_text(double seconds) {
  // Rounded before the minutes are split off, or 59.96 would read 0:60.0.
  const auto tenths = optext::saturate<std::uint64_t>(std::nearbyint(seconds * 10));
  return fmt::format("{}:{:02}.{}", tenths / 600, tenths / 10 % 60, tenths % 10);
}

}  // namespace quorvane
