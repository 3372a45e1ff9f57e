// The level lanes under the waveform: when each sound of the mix plays, and how loud.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "gui/sound/time_axis.h"
#include "gui/widgets/geometry.h"

namespace quorvane {

struct Lane {
  std::size_t group;
  std::string name;
};

// One for each strip of the mixer; none when the render has no levels.
std::vector<Lane> lanes_of(const sxops::Bank& bank, const SoundRender& render);

// How much of the height `room` they take, which leaves the waveform at least its least height,
// and the width of their names left of the time line.
float lanes_height(const std::vector<Lane>& lanes, float room);
float name_column_width(const std::vector<Lane>& lanes);

void paint_lanes(const std::vector<Lane>& lanes, const TimeAxis& axis, const ui::Rect& area);

}  // namespace quorvane
