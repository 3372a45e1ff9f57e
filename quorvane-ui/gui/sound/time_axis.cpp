/*
 * Turns sample numbers into screen positions and back through the stretch in `line`, and paints
 * the loop band and the play head by the same mapping, so that both stay over their samples.
 */
#include "gui/sound/time_axis.h"

#include <optext/saturate.h>

#include <algorithm>

#include "gui/sound/colours.h"
#include "gui/widgets/painter.h"

namespace quorvane {
namespace {

constexpr ui::Colour loop_band_colour = premultiplied(5, 13, 6, 15);
constexpr float play_head_width = 2;

}  // namespace

float TimeAxis::width() const { return std::max(right - left, 1.0f); }

float TimeAxis::x_of(double sample) const {
  return static_cast<float>(left + line.fraction_of(sample) * width());
}

double TimeAxis::fraction_at(float x) const { return std::clamp((x - left) / width(), 0.0f, 1.0f); }

// With a span of 1000 from 0 over 500 columns, column 3 holds samples 6 and 7. Zoomed in so far
// that both edges fall on one sample, the range still gets that one.
SampleRange TimeAxis::samples_of(int column) const {
  const auto edge = [&](int index) {
    return optext::saturate<std::size_t>(line.start + index * line.span / columns());
  };
  return {edge(column), std::max(edge(column + 1), edge(column) + 1)};
}

void TimeAxis::paint_loop_band(float top, float bottom) const {
  if (!render.looped) return;
  // A loop wholly out of view leaves the right end before the left, and so an empty band.
  const ui::Rect band{std::max(x_of(static_cast<double>(render.looped->start)), left), top,
                      std::min(x_of(static_cast<double>(render.looped->end)), right), bottom};
  if (!band.empty()) ui::paint::fill(band, loop_band_colour);
}

void TimeAxis::paint_play_head(float top, float bottom) const {
  if (!play_head) return;
  const float x = x_of(static_cast<double>(*play_head));
  if (x >= left && x <= right)
    ui::paint::line({x, top}, {x, bottom}, ui::theme::pointer, play_head_width);
}

}  // namespace quorvane
