/*
 * Draws the sound workspace's main area: the waveform and level lanes above, and below them the
 * tracker grid for a pattern or the mixer for anything else. `sound_view` first advances the
 * sound, and without a render shows a spinner or the failure instead. The upper part builds one
 * `TimeAxis` for each frame, which the waveform, the lanes and their controls share. Clicks, drags
 * and the wheel change the view state, which the time line is taken from at the next frame.
 */
#include "gui/sound/sound_view.h"

#include <algorithm>
#include <cmath>

#include "gui/sound/lanes.h"
#include "gui/sound/mixer_strips.h"
#include "gui/sound/waveform.h"
#include "gui/widgets/widgets.h"
#include "workspaces/sound/playback.h"
#include "workspaces/sound/target.h"

namespace quorvane {
namespace {

namespace paint = ui::paint;
namespace theme = ui::theme;

constexpr double play_head_interval = 0.016;  // seconds
constexpr float right_margin = 12;
constexpr float lower_margin = 6;
constexpr double wheel_step_points = 50;
constexpr double points_to_zoom_by_e = 250;
constexpr ui::Colour overview_track_colour = ui::rgb(0x3e3e3e);

void paint_waiting(const SoundWorkspace& sound, const ui::Rect& area) {
  const ui::TextStyle style = ui::style::weak.sized(14);
  // A failure takes the place of the spinner, which would otherwise suggest that a render is still
  // to come.
  if (const auto& failure = sound.renders.view_failure) {
    paint::text(area.centre(), ui::anchor::centre, failure->message, style.in(theme::warning),
                area.width());
    return;
  }
  paint::spinner(area.centre() - ui::Vec2{0, 18}, 28, theme::good);
  paint::text(area.centre() + ui::Vec2{0, 16}, ui::anchor::top_centre,
              fmt::format("Rendering {}…", target_description(selected_block(sound.document))),
              style);
}

void zoom_toolbar(SoundViewState& view, const TimeLine& line, const ui::Rect& waveform) {
  const ui::Placed placed({waveform.right - 220, waveform.bottom - 24,
                           waveform.right - right_margin, waveform.bottom - 2});
  const ui::RightAligned row;
  if (line.is_zoomed()) {
    ui::label(
        clock_text(line.start / line.rate) + " – " + clock_text(line.sample_at(1) / line.rate),
        ui::style::small.in(theme::weak_text));
    if (ui::button("Whole", {.tooltip = "Show it all", .small = true})) show_whole_time_line(view);
  }
  constexpr float width = 22;
  if (ui::button(
          "−",
          {.tooltip = "Zoom out", .enabled = line.is_zoomed(), .small = true, .width = width})) {
    // The buttons keep the middle of the view in place; a factor below 1 zooms out and one above 1
    // zooms in.
    zoom_time_line(view, line, 0.5, line.sample_at(0.5));
  }
  if (ui::button(
          "+",
          {.tooltip =
               "Zoom in (the mouse wheel over the waveform or the lanes zooms where it points)",
           .small = true,
           .width = width})) {
    zoom_time_line(view, line, 2, line.sample_at(0.5));
  }
}

void overview_strip(SoundViewState& view, const TimeAxis& axis, float top) {
  const TimeLine& line = axis.line;
  // The area is 11 points high around a track of 3, which makes it easier to grab.
  const ui::Area area = ui::area_at("overview", {axis.left, top + 17, axis.right, top + 28});
  ui::tooltip("The part in view: drag along it to move");
  if (area.clicked() || area.dragged_by(ui::Button::primary)) {
    // Brings the middle of the view to the pointer. With a length of 1000, a pointer at 0.7 and
    // the middle at 400, it scrolls by 300.
    scroll_time_line(view, line,
                     axis.fraction_at(area.pointer.x) * line.length - line.sample_at(0.5));
  }

  const auto x_of = [&](double sample) {
    return axis.left + static_cast<float>(sample / line.length) * axis.width();
  };
  const ui::Rect track{axis.left, top + 21, axis.right, top + 24};
  const float left = x_of(line.start);
  paint::fill(track, overview_track_colour, 2);
  // At least 3 points wide, so that the mark stays visible at a deep zoom.
  paint::fill({left, track.top, std::max(left + 3, x_of(line.sample_at(1))), track.bottom},
              theme::accent, 2);
}

// A click plays from there, the wheel zooms about the pointer, and a drag scrolls.
void time_area(SoundWorkspace& sound, Host& host, const TimeAxis& axis, const ui::Area& area) {
  const TimeLine& line = axis.line;
  const double under_pointer = line.sample_at(axis.fraction_at(area.pointer.x));
  const double moved = area.drag_delta.x + area.wheel.x * wheel_step_points;
  // One action a frame: a click goes before the wheel's zoom, and that before scrolling.
  if (area.clicked()) {
    play_view_or_explain(sound, host, under_pointer / line.rate);
  } else if (area.wheel.y != 0) {
    // Exponential, so equal turns up and down cancel out. One step gives e^0.2, about 1.22, and
    // five give e.
    const double factor = std::exp(area.wheel.y * wheel_step_points / points_to_zoom_by_e);
    zoom_time_line(sound.view, line, factor, under_pointer);
  } else if (moved != 0) {
    // Negative because the content follows the hand: dragging right by 100 of 800 points over a
    // span of 80000 samples goes back by 10000.
    scroll_time_line(sound.view, line, -moved * line.span / axis.width());
  }
}

void upper_part(SoundWorkspace& sound, Host& host, const ShownSound& shown, const ui::Rect& area) {
  const SoundRender& render = *shown.render;
  const std::vector<Lane> lanes = lanes_of(sound.document.result(), render);
  // Without lanes the height is 0, and the waveform takes the whole area.
  const float split = area.bottom - lanes_height(lanes, area.height());
  const ui::Rect waveform{area.left, area.top, area.right, split};
  const ui::Rect lanes_rect{area.left, split, area.right, area.bottom};
  const TimeAxis axis{render, shown.play_head,
                      advance_time_line(sound.view, render, shown.play_head),
                      area.left + name_column_width(lanes), area.right - right_margin};

  paint_waveform(sound, axis, waveform);
  if (!lanes.empty()) paint_lanes(lanes, axis, lanes_rect);
  // An empty render is painted but gets no controls; they would divide by its length.
  if (render.empty()) return;

  // The controls that lie on the waveform come first, to get the pointer before it.
  zoom_toolbar(sound.view, axis.line, waveform);
  if (axis.line.is_zoomed()) overview_strip(sound.view, axis, area.top);
  time_area(sound, host, axis, ui::area_at("waveform", waveform));
  if (lanes.empty()) return;
  time_area(sound, host, axis, ui::area_at("lanes", lanes_rect));
  ui::tooltip(
      "When each sound plays: its level as the song goes. Click: play from there · Wheel: zoom · "
      "Drag: scroll");
}

float mixer_height(float room) {
  // A room of 1000 gives 400 and one of 1500 gives 560. In 400 the minimum of 330 would crowd the
  // waveform, so the share of 0.6 limits it to 240.
  return std::min(std::clamp(0.4f * room, 330.0f, 560.0f), 0.6f * room);
}

}  // namespace

void sound_view(SoundWorkspace& sound, Host& host, const std::function<void()>& wake,
                TrackerGrid& tracker) {
  const ShownSound shown = advance_sound(sound, host, wake);
  const ui::Rect area = ui::available_rect();
  if (!shown.render) return paint_waiting(sound, area);

  // Goes by the render on show, not by the selection, so the grid belongs to the same sound as the
  // play head.
  const RenderTarget& target = shown.render->target;
  // A pattern line that yields no grid falls back to the mixer.
  const std::optional<PatternGrid> grid = target.kind == RenderTarget::Kind::Pattern
                                              ? pattern_grid(sound.document.lines(), target.line)
                                              : std::nullopt;
  const float split =
      std::round(area.bottom - (grid ? area.height() / 2 : mixer_height(area.height())));
  const ui::Rect lower{area.left, split, area.right, area.bottom};
  upper_part(sound, host, shown, {area.left, area.top, area.right, split});

  const std::optional<ui::Vec2> pointer = ui::pointer_position();
  const bool over_grid = grid && pointer && lower.contains(*pointer);
  // A press outside the grid gives the keyboard back; with no grid on show, any primary press
  // does.
  if (ui::button_pressed(ui::Button::primary) && !over_grid) sound.view.tracker_entry = false;
  if (grid) {
    tracker.draw(sound, *grid, shown.play_head, lower.shrunk(lower_margin));
  } else {
    mixer_strips(sound, shown, lower.shrunk(lower_margin));
  }
  // Asks for another frame only while the host reports a position, so the play head keeps moving
  // and the requests end with the sound.
  if (host.playback_position()) ui::request_frame(play_head_interval);
}

}  // namespace quorvane
