// The edits that the mesh workspace's menus and inspector make. Each is one undo step, or a part of
// the step of its gesture.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "documents/mesh_document.h"

namespace quorvane {

// Inserts a template at the insertion line, and selects the line that the next one should follow:
// its last, or the last inside the block that it opens.
void add_mesh_op(MeshDocument& document, std::string_view text);

// An empty group named "part", "part2" and so on: the first name that no `group` line has.
std::string new_group_template(const MeshDocument& document);

// A new `mat` line and the `material` line that chooses it.
std::string new_material_template(const MeshDocument& document);

// Rewrites an op line, with a parameter's default brought onto its range and steps. Nothing happens
// when the new line would not parse, when the old one holds `$` words that would be lost, or when a
// drag leaves the op as it is.
void set_mesh_op(MeshDocument& document, std::size_t line, mxops::Op op,
                 std::optional<Gesture> drag = {});

// Inserts and selects a ring a step above the `ring` on that line, or above the last one of the
// `lathe` or `loft` on it.
void add_ring(MeshDocument& document, std::size_t line);

// For each name, the number of `place` lines for it that are not turned off.
using PlaceCounts = std::map<std::string, std::size_t, std::less<>>;
PlaceCounts place_counts(const mxops::Document& document);

// The first `group` line of that name, on or off.
std::optional<std::size_t> find_group_line(const mxops::Document& document, std::string_view name);

}  // namespace quorvane
