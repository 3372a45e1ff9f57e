// Edits of the mesh's materials.
#pragma once

#include <optext/colour.h>

#include <optional>
#include <string>

#include "documents/mesh_document.h"

namespace quorvane {

// Rewrites the first live `mat` line of that name, or adds one after the last. A line that uses
// parameters keeps every word but its colour as typed.
void set_material_colour(MeshDocument& document, const std::string& name, optext::Colour colour,
                         std::optional<Gesture> gesture = {});

inline constexpr optext::Colour new_material_colour{0xb0, 0xb0, 0xb0, 0xff};

// "m" and the number of the build's materials, or the first number above it that none of them has.
std::string new_material_name(const MeshDocument& document);

}  // namespace quorvane
