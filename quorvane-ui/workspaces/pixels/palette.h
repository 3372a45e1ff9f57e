// The image's palette: how it is used, and its edits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "documents/pixels_document.h"

namespace quorvane {

struct PixelWorkspace;

// How many of the image's pixels hold each palette index.
using PaletteUse = std::array<std::size_t, pxops::max_colours>;
PaletteUse palette_use(const pxops::Image& image);

// The entry that a name or an index means; none when the palette has no such entry.
std::optional<std::size_t> palette_index(const pxops::Render& render,
                                         const pxops::ColourRef& colour);

// Rewrites the first live `pal` line of that name, or adds one after the palette. The colour is
// packed as in pxops::Image.
void palette_set_colour(PixelsDocument& document, const std::string& name, std::uint32_t colour,
                        std::optional<Gesture> gesture = {});

// Selects the live `pal` line of that name, if there is one.
void select_pal_line(PixelsDocument& document, std::string_view name);

// Adds a grey under an unused name, selects its line and draws on in it.
void add_palette_colour(PixelWorkspace& workspace);

}  // namespace quorvane
