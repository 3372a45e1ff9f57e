/*
 * Ties the pxops language to the shared document history, which is instantiated here for
 * PixelsKind. Each render is stored with a RenderSource made from the same lines and limit, so a
 * later edit can be compared with it and the render kept.
 */
#include "documents/pixels_document.h"

#include "documents/history_impl.h"

namespace quorvane {
namespace {

bool is_setup(const pxops::Op& op) {
  using namespace pxops;
  return is_one_of<VersionOp, CanvasOp, PalOp, ColorOp, ThicknessOp, PatternOp, GradientOp, NoiseOp,
                   GroupOp, EndOp, RegionOp>(op);
}

}  // namespace

PixelsKind::Line PixelsKind::parse_line(std::string_view text) { return pxops::parse_line(text); }

LineInfo PixelsKind::line_info(const Line& line) { return parsed_line_info(line, is_setup); }

PixelsEvaluation PixelsKind::evaluate(const Lines& lines, std::size_t upto) const {
  return {lines.render(upto), pxops::RenderSource(lines, upto)};
}

bool PixelsKind::holds(const Evaluation& last, const Lines& lines, std::size_t upto) const {
  return last.source && last.source->draws_like(lines, upto);
}

void PixelsKind::renumber(Evaluation& last, const Lines& lines, std::size_t upto) const {
  // Needs a set `source`, which `holds` checks before it compares anything.
  last.source->move_to(lines, upto, last);
}

template class DocumentHistory<PixelsKind>;

}  // namespace quorvane
