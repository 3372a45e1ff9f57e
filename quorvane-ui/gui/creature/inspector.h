// The creature's inspector: its bones, materials and texture, all of the whole document.
#pragma once

#include <span>

#include "workspaces/creature/skeleton.h"
#include "workspaces/creature/workspace.h"

namespace quorvane {

// A click on a row selects the bone's line.
void skeleton_section(CreatureDocument& document, std::span<const BoneRow> bones);
void materials_section(const cxops::Creature& creature);
// Nothing for a creature without a `texture` line.
void texture_section(const CreatureWorkspace& workspace);

}  // namespace quorvane
