/*
 * Ties the txops language to the shared document history. Compilation resolves base fonts through
 * the `base_fonts` held in the document's environment, and load_base_font fills these from the
 * host and then evaluates again if the load returns true.
 */
#include "documents/text_document.h"

#include "documents/history_impl.h"
#include "host/paths.h"

namespace quorvane {
namespace {

bool is_setup(const txops::Op& op) {
  using namespace txops::op;
  return is_one_of<Version, Metrics, Pen, UseFont, Kern, Thickness>(op);
}

}  // namespace

TextKind::Line TextKind::parse_line(std::string_view text) { return txops::parse_line(text); }

LineInfo TextKind::line_info(const Line& line) { return parsed_line_info(line, is_setup); }

CompileResult TextKind::evaluate(const Lines& lines, std::size_t upto) const {
  return compile_upto(lines, upto, base_fonts.resolver());
}

template class DocumentHistory<TextKind>;

void load_base_font(TextDocument& document, Host& host) {
  const std::optional<std::string> name = base_font_name(document.lines());
  if (!name) return;
  std::optional<std::string> folder;
  // A document without a path has no folder to look in, so `folder` stays empty.
  if (document.path()) folder = parent_folder(*document.path());
  if (document.environment().base_fonts.load(host, *name, folder)) document.reevaluate();
}

}  // namespace quorvane
