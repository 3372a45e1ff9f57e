// Which part of a sound document is shown and played.
#pragma once

#include <string>

#include "documents/sound_document.h"
#include "host/render_job.h"

namespace quorvane {

// The group or pattern that holds the selected line, its `}` included; otherwise the whole sound.
RenderTarget selected_block(const SoundDocument& document);

// "the whole sound", "sound NAME, alone at C4" or "pattern NAME, alone".
std::string target_description(const RenderTarget& target);

}  // namespace quorvane
