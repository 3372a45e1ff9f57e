/*
 * Joins the mesh's document, view and atlas: loading replaces the text and resets the view, and
 * the atlas is refreshed separately.
 */
#include "workspaces/mesh/workspace.h"

#include <utility>

namespace quorvane {

void load_mesh_document(MeshWorkspace& workspace, std::string_view text,
                        std::optional<std::string> path) {
  workspace.document.load(text, std::move(path));
  reset_view(workspace.view);
}

bool refresh_mesh_atlas(MeshWorkspace& workspace, const PixelsDocument& pixels, Host& host,
                        double now) {
  // The document's path decides the folder in which the texture is sought.
  return workspace.atlas.refresh(workspace.document.result().texture, workspace.document.path(),
                                 pixels, host, now);
}

}  // namespace quorvane
