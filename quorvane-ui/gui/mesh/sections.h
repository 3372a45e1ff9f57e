// The sections of the mesh inspector, from the top down.
#pragma once

#include <cstddef>

#include "documents/mesh_document.h"

namespace quorvane {

inline constexpr float field_width = 110;

// The fields, the counts and the actions of a line. Nothing for a line without an op.
void op_section(MeshDocument& document, std::size_t line);
void parameters_section(MeshDocument& document);
void materials_section(MeshDocument& document);
void groups_section(MeshDocument& document);

// The drop-down that a `mat` line and a material's row share. True on any pick.
bool cull_choice(mxops::Cull& cull, float width);

}  // namespace quorvane
