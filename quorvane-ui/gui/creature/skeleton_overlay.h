// The bones drawn over the creature, where a click on one selects its line.
#pragma once

#include "documents/creature_document.h"
#include "gui/widgets/area.h"
#include "workspaces/orbit_picture.h"

namespace quorvane {

void skeleton_overlay(CreatureDocument& document, const ui::Area& view, const ViewFrame& frame);

}  // namespace quorvane
