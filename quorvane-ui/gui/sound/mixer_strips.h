// The mixer: a strip for each sound of the mix, and one for the shared effects.
#pragma once

#include "gui/widgets/geometry.h"
#include "workspaces/sound/playback.h"

namespace quorvane {

// The strips show the whole document's mix wherever the program pointer stands, since they write
// it.
void mixer_strips(SoundWorkspace& sound, const ShownSound& shown, const ui::Rect& area);

}  // namespace quorvane
