// The five menus that add lines to the mesh. A pick is inserted at once, as one undo step.
#pragma once

#include "gui/widgets/area.h"
#include "workspaces/mesh/workspace.h"

namespace quorvane {

// As buttons of the toolbar.
void mesh_add_buttons(MeshWorkspace& mesh);

// As the submenus of a menu that a right click in `view` opens.
void mesh_add_menu(MeshWorkspace& mesh, const ui::Area& view);

}  // namespace quorvane
