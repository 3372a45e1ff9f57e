// A .txop text, parsed and kept line by line. Any text is a document: a line that does not parse
// stays as typed and carries its problem.
#pragma once

#include <optext/bytes.h>
#include <optext/document.h>
#include <txops/op.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace txops {

struct Language {
  using Op = txops::Op;
  static optext::Result<Op> parse_op(optext::Words words) { return txops::parse_op(words); }
  static std::string op_text(const Op& op) { return txops::op_text(op); }
  static optext::Nesting nesting(const Op& op) { return txops::nesting(op); }
};

using LineContent = optext::LineContent<Op>;
using DocLine = optext::Line<Language>;

DocLine parse_line(std::string_view text);

struct ActiveLine {
  std::size_t index;
  const DocLine& line;
};

struct Document : optext::Document<Language> {
  static Document parse(std::string_view text);

  // Reads a .txob, or else UTF-8 text. Safe on any bytes.
  static optext::Result<Document> from_bytes(optext::ByteView bytes);

  // The lines in effect, blank lines and comments included: all but the ops that are turned off and
  // whatever lies in a block that is turned off.
  std::vector<ActiveLine> active_lines() const;

  // The lines in effect that do not parse.
  std::vector<optext::LineError> problems() const;

  // The ops in effect, each in its canonical form.
  std::string canonical_text() const;

  // Rewrites the line with another op, keeping its `~` and its comment, and parses it again: an op
  // that the grammar does not allow becomes the line's problem.
  void set_op(std::size_t index, Op op);
};

}  // namespace txops
