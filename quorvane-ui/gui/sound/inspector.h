// The sound inspector: the selected op's fields, the sounds and patterns, and the size.
#pragma once

#include "host/host.h"
#include "outputs/size_report.h"
#include "workspaces/sound/workspace.h"

namespace quorvane {

void sound_inspector(SoundWorkspace& sound, Host& host, const SoundSizeReport& size);

}  // namespace quorvane
