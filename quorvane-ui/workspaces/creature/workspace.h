// The creature workspace: its document, its 3D view and its texture.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/creature_document.h"
#include "workspaces/atlas_cache.h"
#include "workspaces/view3d.h"

namespace quorvane {

struct CreatureWorkspace {
  CreatureDocument document;
  View3d view;
  bool skeleton_overlay = true;  // Draw the bones over the model.
  AtlasCache atlas;
};

// Also resets the camera.
void load_creature_document(CreatureWorkspace& workspace, std::string_view text,
                            std::optional<std::string> path);

// AtlasCache::refresh for the texture that the whole document names.
bool refresh_creature_atlas(CreatureWorkspace& workspace, const PixelsDocument& pixels, Host& host,
                            double now = forced_read);

// The regions that the creature uses and its atlas lacks; none while no atlas is loaded.
std::vector<std::string> missing_creature_regions(const CreatureWorkspace& workspace);

}  // namespace quorvane
