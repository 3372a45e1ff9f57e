// The document of the pixel workspace: PXOP lines and the image that they draw.
#pragma once

#include <pxops/document.h>
#include <pxops/render.h>

#include <cstddef>
#include <optional>

#include "documents/history.h"

namespace quorvane {

// A render that knows what it was drawn from. One that failed for lack of memory knows nothing, and
// is never kept.
struct PixelsEvaluation : pxops::Render {
  std::optional<pxops::RenderSource> source;
};

struct PixelsKind {
  using Lines = pxops::Document;
  using Line = Lines::Line;
  using Evaluation = PixelsEvaluation;
  static constexpr WorkspaceKind workspace = WorkspaceKind::Pixels;
  static constexpr auto problems = &Evaluation::problems;

  static Line parse_line(std::string_view text);
  static LineInfo line_info(const Line& line);
  Evaluation evaluate(const Lines& lines, std::size_t upto) const;

  // An edit that leaves the lines that run as they were, such as a comment, keeps the render.
  bool holds(const Evaluation& last, const Lines& lines, std::size_t upto) const;
  void renumber(Evaluation& last, const Lines& lines, std::size_t upto) const;
};

extern template class DocumentHistory<PixelsKind>;
using PixelsDocument = DocumentHistory<PixelsKind>;

}  // namespace quorvane
