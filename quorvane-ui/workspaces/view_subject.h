// What a 3D view or a capture draws, and how it is framed.
#pragma once

#include <mxops/preview.h>

#include <optional>
#include <span>
#include <string>

#include "documents/creature_document.h"
#include "documents/mesh_document.h"

namespace quorvane {

// Equal for as long as a view's subject is the same mesh.
struct SubjectKey {
  std::uint64_t version = 0;
  std::optional<std::size_t> pointer{};
  std::optional<std::size_t> group_line{};

  bool operator==(const SubjectKey&) const = default;
};

// Refers into an evaluation, and lasts as long as that does.
struct ViewSubject {
  const mxops::Mesh& mesh;
  std::span<const mxops::Material> materials;
  std::span<const std::string> region_names;
  std::optional<mxops::PreviewFit> fit;     // None when there is nothing to frame.
  std::optional<std::string> group_name{};  // When the mesh is a group's own.
  SubjectKey key{};
};

// The sphere around `whole`, or around `shown` when that has no points. Framing what the whole
// document builds keeps the camera still while fewer of its lines run.
std::optional<mxops::PreviewFit> framing_sphere(const mxops::Mesh& whole, const mxops::Mesh& shown);

// The group that holds the selected line, or else the model, as the program pointer leaves it.
ViewSubject mesh_view_subject(const MeshDocument& document);

// The creature as the program pointer leaves it. One without a skin is framed by its bones.
ViewSubject creature_view_subject(const CreatureDocument& document);

// "8 corners", "6 faces" and "12 triangles", with `separator` between them.
std::string mesh_counts_text(const mxops::Mesh& mesh, std::string_view separator);

}  // namespace quorvane
