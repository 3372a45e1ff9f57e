// The top of the sound view: the waveform, its time ticks and the texts round it.
#pragma once

#include "gui/sound/time_axis.h"
#include "gui/widgets/geometry.h"

namespace quorvane {

void paint_waveform(const SoundWorkspace& sound, const TimeAxis& axis, const ui::Rect& area);

}  // namespace quorvane
