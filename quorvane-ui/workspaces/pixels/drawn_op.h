// Writing an op that was drawn on the canvas into the document.
#pragma once

#include <cstddef>
#include <optional>

#include "workspaces/pixels/workspace.h"

namespace quorvane {

// Inserts the op at the insertion line and selects it, as one undo step. Before it go the `color`
// and `thickness` lines that make it draw as the tools say, and after it those that later lines
// need to draw as they did. Returns the op's line.
std::size_t insert_drawn_op(PixelsDocument& document, const PixelTools& tools, const pxops::Op& op,
                            std::optional<Gesture> gesture = {});

}  // namespace quorvane
