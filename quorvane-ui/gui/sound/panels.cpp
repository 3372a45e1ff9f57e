#include "gui/frame/workspace_panels.h"

namespace quorvane {

std::unique_ptr<WorkspacePanels> make_sound_panels() { return std::make_unique<WorkspacePanels>(); }

}  // namespace quorvane
