/*
 * Swaps in a new document and clears the view state and renders that belonged to the old one.
 */
#include "workspaces/sound/workspace.h"

#include <utility>

namespace quorvane {

void load_sound_document(SoundWorkspace& workspace, std::string_view text,
                         std::optional<std::string> path) {
  workspace.document.load(text, std::move(path));
  reset_sound_view(workspace.view);
  workspace.renders = {};
}

}  // namespace quorvane
