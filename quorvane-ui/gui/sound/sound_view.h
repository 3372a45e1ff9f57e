// The centre of the sound workspace: the waveform and the lanes over the tracker or the mixer.
#pragma once

#include <functional>

#include "gui/sound/tracker_grid.h"
#include "host/host.h"

namespace quorvane {

// `wake` asks for a frame from another thread.
void sound_view(SoundWorkspace& sound, Host& host, const std::function<void()>& wake,
                TrackerGrid& tracker);

}  // namespace quorvane
