/*
 * Paints the waveform with its loop band, ticks and play head, and the texts above and below it.
 * paint_waveform cuts the area into a header, a band and a footer, then paints from back to front,
 * so that the order of its calls decides what covers what. Horizontal positions come from the
 * TimeAxis, and vertical ones from the band. Nothing is stored here: the sound, the axis and its
 * render are only read.
 */
#include "gui/sound/waveform.h"

#include <algorithm>
#include <cmath>

#include "gui/sound/colours.h"
#include "gui/widgets/painter.h"
#include "workspaces/sound/target.h"

namespace quorvane {
namespace {

namespace anchor = ui::anchor;
namespace paint = ui::paint;
namespace style = ui::style;
namespace theme = ui::theme;

constexpr float margin = 12;
// Kept free at the right end of the help line, which is cut short before it.
constexpr float zoom_buttons_room = 230;

constexpr ui::Colour centre_line_colour = ui::rgb(0x3c3c3c);
constexpr ui::Colour full_scale_colour = ui::rgb(0x2d2d2d);
constexpr ui::Colour tick_colour = ui::rgb(0x6e6e6e);
constexpr ui::Colour silence_colour = ui::rgb(0x969696);

// One bar a column, from the highest to the lowest value among its samples. In a band from 0 to
// 100, a value of 0.5 lies at 25; values beyond 1 or -1 stop at the edges, and a clipping column
// is painted in the error colour.
void paint_columns(const TimeAxis& axis, const ui::Rect& band) {
  const auto y_of = [&](float value) {
    return band.centre().y - std::clamp(value, -1.0f, 1.0f) * band.height() / 2;
  };
  for (int column = 0; column < axis.columns(); ++column) {
    const auto [first, end] = axis.samples_of(column);
    const Extent extent = axis.render.summary_extent(first, end);
    // A low above the high means that there are no values to show, so the column is left blank.
    if (extent.low > extent.high) continue;
    const float x = axis.left + static_cast<float>(column);
    // A whole point at least, or a quiet stretch could fall between two rows of pixels.
    const float top = y_of(extent.high);
    paint::fill({x, top, x + 1, std::max(y_of(extent.low) + 0.5f, top + 1)},
                extent.clips() ? theme::error : theme::accent);
  }
}

// Ticks lie on whole multiples of the step. With a view from 1.3 seconds and a step of 0.5, the
// first is number 3, at 1.5 seconds. Multiplying a count, rather than adding up steps, keeps
// rounding errors from growing along the line.
void paint_ticks(const TimeAxis& axis, float top, float right_edge) {
  constexpr double tolerance = 1e-9;
  constexpr ui::TextStyle label_style = style::monospace.sized(11).in(heading_colour);
  const TimeLine& line = axis.line;
  const double step = tick_step(line, axis.width());
  // The tolerance keeps a tick that falls right on the view's end from being lost to rounding.
  const double last = (line.start + line.span) / line.rate + tolerance;
  for (double tick = std::ceil(line.start / line.rate / step); tick * step <= last; ++tick) {
    const double seconds = tick * step;
    const float x = axis.x_of(seconds * line.rate);
    paint::line({x, top}, {x, top + 5}, tick_colour);
    const std::string label = step < 1 ? fmt::format("{:.2f}", seconds) : clock_text(seconds);
    // The mark is already drawn; only a label that would be cut off at the edge is left out.
    if (x + 2 + ui::text_size(label, label_style).x > right_edge) continue;
    paint::text({x + 2, top + 6}, anchor::top_left, label, label_style);
  }
}

// Laid out from the right: the spinner of a running job, then the note on the lines run. Each
// moves `right` inwards, and the info line is cut to what remains, so that they don't overlap.
void paint_header(const SoundWorkspace& sound, const SoundRender& render, const ui::Rect& area) {
  constexpr float spinner_size = 14;
  const float top = area.top + 4;
  float right = area.right - margin;
  if (sound.renders.job) {
    paint::spinner({area.right - 2 * margin, area.top + 14}, spinner_size, theme::good);
    right -= spinner_size + margin;
  }
  if (const auto pointer = sound.document.program_pointer()) {
    const std::string text = fmt::format("Running lines 1–{} of {} · Final is off", *pointer,
                                         sound.document.line_count());
    // paint::text gives back the rectangle of the text, whose left edge is the new limit.
    right =
        paint::text({right, top}, anchor::top_right, text, style::body.in(theme::pointer)).left -
        margin;
  }
  const std::string info =
      fmt::format("{}  ·  {:.2f} s{}  ·  peak {:.2f}", target_description(render.target),
                  render.seconds(), render.right ? " stereo" : "", render.peak);
  const float left = area.left + margin;
  paint::text({left, top}, anchor::top_left, info, style::body.in(theme::accent), right - left);
}

void paint_footer(const SoundViewState& view, const ui::Rect& area) {
  paint::text({area.left + margin, area.bottom - 6}, anchor::bottom_left,
              "Space: play / stop · Click: play from there · Wheel: zoom · Drag: scroll · Select a "
              "line in a group or pattern to hear it alone",
              style::body.sized(12).in(hint_colour), area.width() - zoom_buttons_room - margin);
  if (!view.playback_message) return;
  // On a plate, since it lies over the waveform and the ticks.
  const ui::Vec2 size = ui::text_size(*view.playback_message);
  const ui::Vec2 centre{area.centre().x, area.bottom - 30 - size.y / 2};
  paint::fill(ui::Rect::around(centre, size + ui::Vec2{margin, 4}), theme::backdrop,
              theme::rounding);
  paint::text(centre, anchor::centre, *view.playback_message, style::body.in(theme::warning),
              area.width());
}

}  // namespace

void paint_waveform(const SoundWorkspace& sound, const TimeAxis& axis, const ui::Rect& area) {
  const ui::Clip clip(area);
  // The `max` keeps a low area from turning the band upside down: at 60 high the bottom would be
  // at 20, above the top at 26, and the band gets no height instead.
  const ui::Rect band{
      axis.left, area.top + waveform_header_height, axis.right,
      std::max(area.bottom - waveform_footer_height, area.top + waveform_header_height)};
  const auto rule = [&](float y, ui::Colour colour) {
    paint::line({band.left, y}, {band.right, y}, colour);
  };
  // The loop band goes first, to lie behind the lines and the waveform; the play head comes after
  // them so as not to be hidden.
  axis.paint_loop_band(band.top, band.bottom);
  rule(band.centre().y, centre_line_colour);
  rule(band.top, full_scale_colour);
  rule(band.bottom, full_scale_colour);
  // Without sound there are no ticks either, just the hint.
  if (axis.render.empty()) {
    paint::text(area.centre(), anchor::centre, "Silence: add a sound (+ Sound), or place one",
                style::body.sized(14).in(silence_colour));
  } else {
    paint_columns(axis, band);
    paint_ticks(axis, band.bottom, area.right);
  }
  axis.paint_play_head(band.top - 4, band.bottom + 4);
  paint_header(sound, axis.render, area);
  paint_footer(sound.view, area);
}

}  // namespace quorvane
