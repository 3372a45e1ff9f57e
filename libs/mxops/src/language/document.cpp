/*
 * Ties the generic line document to the mesh language: a line's words become an Op, after `$`
 * expressions are worked out to numbers. The text is the source, so an edit goes through the
 * generic base and read_back then parses the new text and refreshes the params. uses_params marks
 * the lines whose text says more than their op, which set_off treats apart.
 */
#include <mxops/document.h>

#include <algorithm>

#include "language/expression.h"

namespace mxops {
namespace {

using Lines = optext::Document<Language>;

optext::Result<Op> parse_op_with(optext::Words words, const ParamValues& values) {
  if (std::ranges::none_of(words, has_expression)) return parse_op(words);
  OPTEXT_TRY(const std::vector<std::string> substituted, substitute_params(words, values));
  // The views point into substituted, which therefore has to live until the parse is done.
  return parse_op(std::vector<std::string_view>(substituted.begin(), substituted.end()));
}

// What the line holds now is what it will hold when the file is opened again.
void read_back(Document& document, std::size_t index) {
  document.lines[index] = parse_line(document.lines[index].text);
  document.refresh_params();
}

}  // namespace

optext::Result<Op> Language::parse_op(optext::Words words) { return parse_op_with(words, {}); }

Line parse_line(std::string_view text, const ParamValues& values) {
  return Line::parse_with(text, [&](optext::Words words) { return parse_op_with(words, values); });
}

std::optional<std::string> op_text(const Line& line) {
  const optext::LineSyntax syntax = optext::read_line(line.text);
  if (syntax.kind != optext::LineSyntax::Kind::Op) return std::nullopt;
  return optext::join(optext::split_words(syntax.op), " ");
}

bool uses_params(const Line& line) {
  // The first test spares lines without a `$` the split into parts. The second ignores a `$` that
  // stands outside the op, as in a comment.
  return has_expression(line.text) && has_expression(optext::read_line(line.text).op);
}

Document Document::parse(std::string_view source) {
  Document document;
  document.lines = parse_lines(source);
  document.refresh_params();
  return document;
}

void Document::insert(std::size_t position, Op op) {
  // Clamped before both calls, so that read_back parses the line just inserted.
  position = std::min(position, lines.size());
  Lines::insert(position, std::move(op));
  read_back(*this, position);
}

void Document::set_op(std::size_t index, Op op) {
  Lines::set_op(index, std::move(op));
  read_back(*this, index);
}

bool Document::set_off(std::size_t index, bool off) {
  Line& line = lines[index];
  // The op holds only the numbers its expressions came to, so the line is rebuilt from its own
  // words to keep the `$`.
  if (line.op() && uses_params(line)) {
    line.text =
        optext::write_line(*op_text(line), off, line.comment().value_or(""), depth_at(index));
  } else if (!Lines::set_off(index, off)) {
    return false;
  }
  read_back(*this, index);
  return true;
}

void Document::reindent() {
  refresh_params();
  Lines::reindent();
}

std::optional<std::size_t> Document::group_of(std::size_t index) const {
  std::optional<std::size_t> innermost;
  for (const std::size_t opener : open_blocks(index)) {
    // The last match stands, and blocks that are not groups are passed over.
    if (lines[opener].op_as<GroupOp>()) innermost = opener;
  }
  return innermost;
}

std::vector<MaterialLine> Document::materials() const {
  std::vector<MaterialLine> listed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Mat* mat = lines[i].op_as<Mat>();
    if (mat && !lines[i].off) listed.push_back({mat->name, i, mat->colour});
  }
  return listed;
}

}  // namespace mxops
