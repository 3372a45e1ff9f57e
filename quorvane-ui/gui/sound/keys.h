// The sound workspace's keyboard: Space, and the tracker's keys.
#pragma once

#include "host/console_log.h"
#include "host/host.h"
#include "workspaces/sound/workspace.h"

namespace quorvane {

// True while the tracker has the keyboard, whether or not one of its keys was pressed.
bool take_sound_keys(SoundWorkspace& sound, Host& host, ConsoleLog& log);

}  // namespace quorvane
