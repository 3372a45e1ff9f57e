#include "documents/mesh_document.h"

#include "documents/history_impl.h"

namespace quorvane {
namespace {

bool is_setup(const mxops::Op& op) {
  using namespace mxops;
  return is_one_of<Mxop, ParamOp, Mat, UseMaterial, Texture, GroupOp, End>(op);
}

}  // namespace

// A line that uses parameters gets their values when the document is re-indented.
MeshKind::Line MeshKind::parse_line(std::string_view text) { return mxops::parse_line(text, {}); }

LineInfo MeshKind::line_info(const Line& line) { return parsed_line_info(line, is_setup); }

mxops::Build MeshKind::evaluate(const Lines& lines, std::size_t upto) const {
  return lines.build_with(upto);
}

template class DocumentHistory<MeshKind>;

}  // namespace quorvane
