// What building a document gives. Document::build_with makes one whatever the document's problems;
// build_text is the strict form for a game.
#pragma once

#include <mxops/atlas.h>
#include <mxops/mesh.h>
#include <mxops/param.h>
#include <mxops/triangles.h>
#include <optext/line_error.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tl/expected.hpp>
#include <vector>

namespace mxops {

using optext::LineError;

// The mesh of a `group` block. It is no part of the model until a `place` copies it.
struct Group {
  std::string name{};
  Mesh mesh{};
  std::size_t line = 0;  // of its `group` line
};

struct MeshCounts {
  std::size_t vertices = 0;
  std::size_t faces = 0;
  bool operator==(const MeshCounts&) const = default;
};

struct Build {
  Mesh mesh;
  std::vector<Material> materials;  // in the order of their lines, or only the default one
  std::vector<Group> groups;
  std::vector<LineError> errors;  // in line order, then those of blocks left open
  // For each line of the document, the size of the mesh being built (the group's inside a group)
  // once the line had run. Absent for a line that did not run.
  std::vector<std::optional<MeshCounts>> counts;
  std::vector<std::string> region_names;  // in order of first use
  std::vector<std::size_t> region_lines;  // the line of each first use
  std::vector<Param> params;
  std::optional<std::string> texture;  // the path as written

  Triangles triangles() const;
  // With the uvs placed in the atlas.
  Triangles triangles_in(const Atlas& atlas) const;
};

// Builds a whole text with its parameters at their defaults, or lists every problem it has.
tl::expected<Build, std::vector<LineError>> build_text(std::string_view text);

// One error for each region that the build uses and the atlas lacks, on the line of its first use.
std::vector<LineError> missing_regions(const Build& build, const Atlas& atlas);

}  // namespace mxops
