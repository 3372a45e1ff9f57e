// The document of the pixel workspace: PXOP lines and the image that they draw.
#pragma once

#include <pxops/document.h>
#include <pxops/render.h>

#include "documents/history.h"

namespace quorvane {

struct PixelsKind {
  using Lines = pxops::Document;
  using Line = Lines::Line;
  using Evaluation = pxops::Render;
  static constexpr WorkspaceKind workspace = WorkspaceKind::Pixels;
  static constexpr auto problems = &Evaluation::problems;

  static Line parse_line(std::string_view text);
  static LineInfo line_info(const Line& line);
  Evaluation evaluate(const Lines& lines, std::size_t upto) const;
};

extern template class DocumentHistory<PixelsKind>;
using PixelsDocument = DocumentHistory<PixelsKind>;

}  // namespace quorvane
