// The document of the text workspace: TXOP lines and the font that they compile to.
#pragma once

#include "documents/base_fonts.h"
#include "documents/font_compilation.h"
#include "documents/history.h"

namespace quorvane {

struct TextKind {
  using Lines = txops::Document;
  using Line = Lines::Line;
  using Evaluation = CompileResult;
  static constexpr WorkspaceKind workspace = WorkspaceKind::Text;
  static constexpr auto problems = &Evaluation::problems;

  static Line parse_line(std::string_view text);
  static LineInfo line_info(const Line& line);
  Evaluation evaluate(const Lines& lines, std::size_t upto) const;

  BaseFonts base_fonts;
};

extern template class DocumentHistory<TextKind>;
using TextDocument = DocumentHistory<TextKind>;

// Reads the fonts that the document builds on from its folder and evaluates it again, unless the
// base's name and the folder are those of the last call. Call it before reading the compiled font.
void load_base_font(TextDocument& document, Host& host);

}  // namespace quorvane
