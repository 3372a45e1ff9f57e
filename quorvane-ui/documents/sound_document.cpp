/*
 * Gives the shared document history its sxops parts: parsing, the choice of which ops count as
 * setup, and compilation of the lines up to a limit into a bank. The history template is
 * instantiated here for SoundKind.
 */
#include "documents/sound_document.h"

#include "documents/history_impl.h"

namespace quorvane {
namespace {

bool is_setup(const sxops::Op& op) {
  using namespace sxops::op;
  return is_one_of<Version, Tempo, Hold, Group, Pattern>(op);
}

}  // namespace

SoundKind::Line SoundKind::parse_line(std::string_view text) { return sxops::parse_line(text); }

LineInfo SoundKind::line_info(const Line& line) { return parsed_line_info(line, is_setup); }

sxops::Bank SoundKind::evaluate(const Lines& lines, std::size_t upto) const {
  return sxops::compile(lines, upto);
}

template class DocumentHistory<SoundKind>;

}  // namespace quorvane
