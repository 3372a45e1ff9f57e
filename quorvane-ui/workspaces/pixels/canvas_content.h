// What the canvas shows of the document, and which lines and colours lie under its cells.
//
// Lines and their rectangles are those of the full result, wherever the program pointer stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "documents/pixels_document.h"
#include "workspaces/pixels/picture.h"

namespace quorvane {

// The `group` line whose block holds the selection.
std::optional<std::size_t> selected_group_line(const PixelsDocument& document);

// The group that holds the selection when it has run, else the image. It lasts until the next edit.
Picture shown_picture(const PixelsDocument& document);

// The palette index under a cell, as far as the program pointer has let it be drawn.
std::optional<std::uint8_t> canvas_index_at(const PixelsDocument& document, pxops::Point cell);

// The selected line, if it is one of those that draw the picture shown.
std::optional<std::size_t> selected_picture_line(const PixelsDocument& document);
// The rectangle around what that line drew.
std::optional<pxops::Rect> selected_rect(const PixelsDocument& document);
bool is_on_selected_rect(const PixelsDocument& document, pxops::Point cell);

// The last line of the picture shown whose rectangle holds the cell.
std::optional<std::size_t> hit_line(const PixelsDocument& document, pxops::Point cell);

// What lies under the hovered cell, or the picture's size and zoom while there is none inside it.
std::string canvas_status(const PixelsDocument& document, std::optional<pxops::Point> hovered,
                          float zoom);

}  // namespace quorvane
