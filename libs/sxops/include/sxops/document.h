// An SXOP text as lines, each kept as typed beside its op or its problem.
#pragma once

#include <optext/document.h>
#include <optext/line_error.h>
#include <sxops/op.h>
#include <sxops/parse.h>

#include <string>
#include <string_view>

namespace sxops {

using optext::LineError;

struct Language {
  using Op = sxops::Op;
  static Result<Op> parse_op(optext::Words words) { return sxops::parse_op(words); }
  static std::string op_text(const Op& op) { return op.fmt(); }
  static optext::Nesting nesting(const Op& op);
};

using DocLine = optext::Line<Language>;
using LineContent = optext::LineContent<Op>;

// Never fails: a line that does not parse holds its message.
DocLine parse_line(std::string_view line);

struct Document : optext::Document<Language> {
  static Document parse(std::string_view text);

  // The ops in effect, one a line, without indentation, comments or `{`: what .sxob stores.
  std::string minified() const;
};

}  // namespace sxops
