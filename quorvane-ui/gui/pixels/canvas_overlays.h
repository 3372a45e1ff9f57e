// What the canvas paints over the picture.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "gui/widgets/geometry.h"
#include "workspaces/pixels/vertices.h"
#include "workspaces/pixels/workspace.h"

namespace quorvane {

// The grid, the atlas regions and the selected op's outline, as far as they lie in `area`.
void paint_guides(const PixelWorkspace& workspace, const ui::Rect& picture, const ui::Rect& area);

// `origin` is the picture's top-left corner.
void paint_handles(const Handles& handles, std::optional<std::size_t> hovered, ui::Vec2 origin,
                   float zoom);

// The texts in the four corners: the group shown, the program pointer, the status and the help.
void paint_captions(const PixelsDocument& document, const ui::Rect& area, std::string_view status,
                    std::string_view help);

}  // namespace quorvane
