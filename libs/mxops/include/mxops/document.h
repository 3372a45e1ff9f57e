// A .mxop text as a list of lines, each kept as typed beside what it means.
#pragma once

#include <mxops/mesh.h>
#include <mxops/op.h>
#include <mxops/param.h>
#include <optext/document.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mxops {

struct Build;

// The op that a keyword and its arguments make, or the first thing wrong with them. Expressions
// are not worked out here: see substitute_params.
optext::Result<Op> parse_op(optext::Words words);

struct Language {
  using Op = mxops::Op;

  // As on a line of a document that declares no parameters.
  static optext::Result<Op> parse_op(optext::Words words);
  static std::string op_text(const Op& op) { return op.fmt(); }
  static optext::Nesting nesting(const Op& op) {
    if (op.opens_block()) return optext::Nesting::Opens;
    return op.closes_block() ? optext::Nesting::Closes : optext::Nesting::None;
  }
};

using Line = optext::Line<Language>;
using LineContent = optext::LineContent<Op>;

// Never fails: a line that does not parse holds its problem.
Line parse_line(std::string_view text, const ParamValues& values = {});

// The words of a line's op as typed, joined by single spaces, without the `~` and the trailing
// comment. None for a blank line or a comment.
std::optional<std::string> op_text(const Line& line);

// Whether a word of the line's op holds a `$`.
bool uses_params(const Line& line);

struct MaterialLine {
  std::string name;
  std::size_t line = 0;
  Colour colour{};
  bool operator==(const MaterialLine&) const = default;
};

// After `parse` and after each edit below, every line holds what its text parses to with the
// parameters at their defaults. Call `reindent` or `refresh_params` after changing `lines`
// directly.
struct Document : optext::Document<Language> {
  // Never fails: a line that does not parse holds its problem.
  static Document parse(std::string_view source);

  // Runs the lines before `last_line`; any value at or past the end builds them all. A value for a
  // declared parameter is clamped to its declaration, and of two for one name the last wins.
  // `Build` is in <mxops/build.h>. `elsewhere` is what the groups of other builds hold that share
  // the groups' totals with this one, as the parts of a creature do.
  Build build_with(std::size_t last_line,
                   std::span<const std::pair<std::string, float>> values = {},
                   GroupsHeld elsewhere = {}) const;

  // The ops alone, one a line: no comments, indentation or opening braces, and nothing that is
  // turned off. Lines with expressions stay as typed.
  std::string export_text() const;

  // The `param` lines that parse and are not turned off; of several with one name, the first.
  std::vector<ParamDecl> param_decls() const;
  ParamValues param_values() const;
  // Parses the lines with expressions again. A `param` line may read others, above or below it.
  void refresh_params();

  // These write the op's canonical line, which then holds what that text parses to: a value out of
  // bounds comes back clamped, or as a problem.
  void insert(std::size_t position, Op op);
  void set_op(std::size_t index, Op op);
  // False, with nothing changed, for `}` and for a line without an op. Expressions stay as typed.
  bool set_off(std::size_t index, bool off);
  void reindent();

  // The innermost `group` line whose block holds the line, its opening line and `}` included.
  std::optional<std::size_t> group_of(std::size_t index) const;
  // Every `mat` line that is not turned off.
  std::vector<MaterialLine> materials() const;
};

}  // namespace mxops
