// The top of the sound view: the waveform, its time ticks and the texts round it.
#pragma once

#include "gui/sound/time_axis.h"
#include "gui/widgets/geometry.h"

namespace quorvane {

// Above the band, the info line; below it, the ticks and the help line.
inline constexpr float waveform_header_height = 26;
inline constexpr float waveform_footer_height = 40;
// What the lanes leave to the waveform's area in a low window, so that its band still shows.
inline constexpr float least_waveform_height = waveform_header_height + waveform_footer_height + 48;

void paint_waveform(const SoundWorkspace& sound, const TimeAxis& axis, const ui::Rect& area);

}  // namespace quorvane
