#include "gui/frame/workspace_panels.h"

namespace quorvane {

std::unique_ptr<WorkspacePanels> make_mesh_panels() { return std::make_unique<WorkspacePanels>(); }

}  // namespace quorvane
