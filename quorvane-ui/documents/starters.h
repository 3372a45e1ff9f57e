// The documents that a workspace starts with and that New loads.
#pragma once

#include <string>

#include "documents/workspace_kind.h"

namespace quorvane {

inline constexpr int starter_canvas_side = 32;

std::string starter_text(WorkspaceKind kind);

// The starter image on a canvas of another size.
std::string starter_pixels_text(int width, int height);

}  // namespace quorvane
