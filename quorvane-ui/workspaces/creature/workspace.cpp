/*
 * Joins the creature's document, view and atlas: loading replaces the text and resets the view,
 * while the atlas is refreshed by a call of its own.
 */
#include "workspaces/creature/workspace.h"

#include <utility>

namespace quorvane {

void load_creature_document(CreatureWorkspace& workspace, std::string_view text,
                            std::optional<std::string> path) {
  workspace.document.load(text, std::move(path));
  reset_view(workspace.view);
}

bool refresh_creature_atlas(CreatureWorkspace& workspace, const PixelsDocument& pixels, Host& host,
                            double now) {
  // The path goes along because the texture is looked for in the document's folder.
  return workspace.atlas.refresh(workspace.document.result().texture, workspace.document.path(),
                                 pixels, host, now);
}

std::vector<std::string> missing_creature_regions(const CreatureWorkspace& workspace) {
  std::vector<std::string> missing;
  if (!workspace.atlas.atlas()) return missing;
  const std::vector<std::string>& names = workspace.document.result().region_names;
  const std::vector<const mxops::AtlasRegion*> found = workspace.atlas.atlas()->find(names);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The result of the search runs parallel to the names, with null where the atlas has no such
    // region.
    if (!found[i]) missing.push_back(names[i]);
  }
  return missing;
}

}  // namespace quorvane
