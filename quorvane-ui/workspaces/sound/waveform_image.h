// A render's waveform as a picture, for captures.
#pragma once

#include <cstdint>

#include "host/basics.h"
#include "workspaces/sound/sound_render.h"

namespace quorvane {

// The mix of both channels, in red where it clips. Four bytes a pixel, row by row from the top.
Bytes waveform_image(const SoundRender& render, std::uint32_t width, std::uint32_t height);

}  // namespace quorvane
