// The sound workspace's toolbar: playback, the add menus, the settings of note entry and the size.
#pragma once

#include "host/host.h"
#include "outputs/size_report.h"
#include "workspaces/sound/workspace.h"

namespace quorvane {

void sound_toolbar(SoundWorkspace& sound, Host& host, const SoundSizeReport& size);

}  // namespace quorvane
