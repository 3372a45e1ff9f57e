// The mesh workspace: its document, its 3D view and its texture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "documents/mesh_document.h"
#include "workspaces/atlas_cache.h"
#include "workspaces/view3d.h"

namespace quorvane {

struct MeshWorkspace {
  MeshDocument document;
  View3d view{.wireframe = true};
  AtlasCache atlas;
};

// Also resets the camera.
void load_mesh_document(MeshWorkspace& workspace, std::string_view text,
                        std::optional<std::string> path);

// AtlasCache::refresh for the texture that the whole document names.
bool refresh_mesh_atlas(MeshWorkspace& workspace, const PixelsDocument& pixels, Host& host,
                        double now = forced_read);

}  // namespace quorvane
