/*
 * Lays out and paints one row for each mixed sound, on the time axis that the waveform uses.
 * `lanes_of` picks the rows, `lanes_height` and `name_column_width` decide the space that the
 * caller reserves, and `paint_lanes` fills it.
 */
#include "gui/sound/lanes.h"

#include <algorithm>
#include <cmath>

#include "gui/sound/colours.h"
#include "gui/sound/waveform.h"
#include "gui/widgets/painter.h"

namespace quorvane {
namespace {

namespace paint = ui::paint;

constexpr float tallest_lane = 34;
constexpr float name_margin = 8;
constexpr float sounding_level = 0.05f;

constexpr ui::Colour stripe_colour = ui::rgb(0x141414);
constexpr ui::Colour silent_chip_colour = ui::rgb(0x000000, 170);
constexpr ui::Colour sounding_name_colour = ui::rgb(0x0c0c0c);

void paint_levels(const Lane& lane, const TimeAxis& axis, const ui::Rect& row, ui::Colour colour) {
  constexpr float gap = 1.5f;
  const float floor = row.bottom - gap;
  for (int column = 0; column < axis.columns(); ++column) {
    const auto [first, end] = axis.samples_of(column);
    // A row 34 high leaves 31 for the bar, so a level of 0.5 gives 15.5; bars under half a point
    // are skipped.
    const float bar = axis.render.lane_level(lane.group, first, end) * (row.height() - 2 * gap);
    const float x = axis.left + static_cast<float>(column);
    if (bar >= 0.5f) paint::fill({x, floor - bar, x + 1, floor}, ui::faded(colour, 0.75f));
  }
}

void paint_name(const Lane& lane, const TimeAxis& axis, const ui::Rect& row, ui::Colour colour) {
  const bool sounds =
      axis.play_head && axis.render.meter_level(lane.group, *axis.play_head) > sounding_level;
  // The text shrinks with the row: 34 high gives size 12, 14 gives 9, and 10 or less gives 8.
  const ui::TextStyle style =
      ui::style::monospace.sized(std::clamp(std::floor(row.height() - 5), 8.0f, 12.0f))
          .in(sounds ? sounding_name_colour : colour);
  const ui::Vec2 size = ui::text_size(lane.name, style);
  const ui::Rect text = ui::Rect::at({row.left + name_margin, row.centre().y - size.y / 2}, size);
  // The plate reaches 2 points beyond the text, but is cut at the row so that it cannot cover a
  // neighbour.
  paint::fill(text.shrunk(-2).intersection(row), sounds ? colour : silent_chip_colour, 2);
  paint::text(text.top_left(), ui::anchor::top_left, lane.name, style);
}

}  // namespace

std::vector<Lane> lanes_of(const sxops::Bank& bank, const SoundRender& render) {
  std::vector<Lane> lanes;
  if (render.lanes.empty()) return lanes;
  // Keeps the order of `mixed_sounds`, which the mixer strips follow too; colours go by position,
  // so a lane and its strip match.
  for (const std::size_t group : bank.mixed_sounds())
    lanes.push_back({group, bank.groups[group].name});
  return lanes;
}

float lanes_height(const std::vector<Lane>& lanes, float room) {
  if (lanes.empty()) return 0;
  // Three lanes want 3 × 34 + 10 = 112, one lane gets the minimum of 48. The 10 covers the 4
  // points that `paint_lanes` leaves free above and below, with 2 to spare.
  const float wanted = std::max(tallest_lane * static_cast<float>(lanes.size()) + 10, 48.0f);
  const float left_over = std::max(room - least_waveform_height, 0.0f);
  return std::floor(std::min({wanted, 0.6f * room, left_over}));
}

float name_column_width(const std::vector<Lane>& lanes) {
  if (lanes.empty()) return 12;
  float widest = 0;
  for (const Lane& lane : lanes)
    widest = std::max(widest, ui::text_size(lane.name, ui::style::monospace).x);
  // The 20 holds `name_margin` on both sides and 4 more; a name too wide for 180 is clipped when
  // painted.
  return std::clamp(std::ceil(widest) + 20, 48.0f, 180.0f);
}

void paint_lanes(const std::vector<Lane>& lanes, const TimeAxis& axis, const ui::Rect& area) {
  paint::fill(area, ui::theme::panel);
  paint::outline(area, ui::theme::outline);
  const ui::Rect inner{area.left, area.top + 4, area.right, area.bottom - 4};
  if (inner.empty()) return;

  const float height = std::min(inner.height() / static_cast<float>(lanes.size()), tallest_lane);
  const auto row = [&](std::size_t i) {
    return ui::Rect::at({inner.left, inner.top + height * static_cast<float>(i)},
                        {inner.width(), height});
  };
  for (std::size_t i = 1; i < lanes.size(); i += 2) paint::fill(row(i), stripe_colour);
  // Painted between the stripes and the levels, so that the band tints the rows without covering
  // the bars.
  axis.paint_loop_band(inner.top, inner.bottom);
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    paint_levels(lanes[i], axis, row(i), strip_colour(i));
    const ui::Clip names({inner.left, inner.top, axis.left - name_margin, inner.bottom});
    paint_name(lanes[i], axis, row(i), strip_colour(i));
  }
  axis.paint_play_head(inner.top, inner.bottom);
}

}  // namespace quorvane
