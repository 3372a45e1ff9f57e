// The document of the mesh workspace: MXOP lines and the mesh that they build.
#pragma once

#include <mxops/build.h>
#include <mxops/document.h>

#include "documents/history.h"

namespace quorvane {

struct MeshKind {
  using Lines = mxops::Document;
  using Line = Lines::Line;
  using Evaluation = mxops::Build;
  static constexpr WorkspaceKind workspace = WorkspaceKind::Mesh;
  static constexpr auto problems = &Evaluation::errors;

  static Line parse_line(std::string_view text);
  static LineInfo line_info(const Line& line);
  Evaluation evaluate(const Lines& lines, std::size_t upto) const;
};

extern template class DocumentHistory<MeshKind>;
using MeshDocument = DocumentHistory<MeshKind>;

}  // namespace quorvane
