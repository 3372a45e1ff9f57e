/*
 * Swaps in a new document while the workspace's atlas settings and other view settings carry over.
 */
#include "workspaces/text/workspace.h"

#include <utility>

namespace quorvane {

void load_text_document(TextWorkspace& workspace, std::string_view text,
                        std::optional<std::string> path) {
  workspace.document.load(text, std::move(path));
  workspace.view.size = 1;
}

}  // namespace quorvane
