#include "workspaces/creature/workspace.h"

#include <utility>

namespace quorvane {

void load_creature_document(CreatureWorkspace& workspace, std::string_view text,
                            std::optional<std::string> path) {
  workspace.document.load(text, std::move(path));
  reset_view(workspace.view);
}

}  // namespace quorvane
