#include "workspaces/mesh/workspace.h"

#include <utility>

namespace quorvane {

void load_mesh_document(MeshWorkspace& workspace, std::string_view text,
                        std::optional<std::string> path) {
  workspace.document.load(text, std::move(path));
  reset_view(workspace.view);
}

}  // namespace quorvane
