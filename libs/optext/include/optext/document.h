// A text as a list of lines, each kept as typed beside what it means.
//
// A language describes itself with a struct:
//
//   struct Language {
//     using Op = ...;
//     static Result<Op> parse_op(Words words);   // "empty line" for no words
//     static std::string op_text(const Op& op);  // canonical
//     static Nesting nesting(const Op& op);
//   };
//
// and derives its own document from Document<Language>, adding `parse` and what only it needs.
#pragma once

#include <optext/line_error.h>
#include <optext/lines.h>
#include <optext/result.h>
#include <optext/words.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace optext {

struct Blank {
  bool operator==(const Blank&) const = default;
};

struct Comment {
  bool operator==(const Comment&) const = default;
};

template <class Op>
struct OpContent {
  Op op;
  std::optional<std::string> comment;

  bool operator==(const OpContent&) const = default;
};

struct Problem {
  std::string message;

  bool operator==(const Problem&) const = default;
};

template <class Op>
using LineContent = std::variant<Blank, Comment, OpContent<Op>, Problem>;

template <class Language>
struct Line {
  using Op = typename Language::Op;

  std::string text;
  LineContent<Op> content;
  bool off = false;  // The op begins with `~`, whether or not it parses.

  // Reads a line with `parse_op`, a function from Words to Result<Op>.
  template <class ParseOp>
  static Line parse_with(std::string_view source, const ParseOp& parse_op) {
    const LineSyntax syntax = read_line(source);
    Line line{std::string(syntax.text), Blank{}, syntax.off};
    if (syntax.kind == LineSyntax::Kind::Comment) line.content = Comment{};
    if (syntax.kind != LineSyntax::Kind::Op) return line;

    const std::vector<std::string_view> words = split_words(syntax.op);
    if (Result<Op> parsed = parse_op(Words(words))) {
      line.content = OpContent<Op>{std::move(*parsed), std::optional<std::string>(syntax.comment)};
    } else {
      line.content = Problem{std::move(parsed.error())};
    }
    return line;
  }

  static Line parse(std::string_view source) { return parse_with(source, Language::parse_op); }

  // The op's canonical line.
  static Line from_op(Op op, bool off, std::optional<std::string> comment, std::size_t depth) {
    std::string text = write_line(Language::op_text(op), off, comment.value_or(""), depth);
    return {std::move(text), OpContent<Op>{std::move(op), std::move(comment)}, off};
  }

  // The line's op, on or off; null for any other line.
  const Op* op() const {
    const auto* held = std::get_if<OpContent<Op>>(&content);
    return held ? &held->op : nullptr;
  }

  // The line's op if it is a `Kind`, on or off.
  template <class Kind>
  const Kind* op_as() const {
    return std::get_if<Kind>(op());
  }

  std::optional<std::string> comment() const {
    const auto* held = std::get_if<OpContent<Op>>(&content);
    return held ? held->comment : std::nullopt;
  }

  // The message of a line that does not parse; null for any other line.
  const std::string* problem() const {
    const auto* held = std::get_if<Problem>(&content);
    return held ? &held->message : nullptr;
  }

  Nesting nesting() const { return op() ? Language::nesting(*op()) : Nesting::None; }

  bool operator==(const Line&) const = default;
};

// Blocks are counted over the op lines, turned off or not. An `index` names an existing line
// unless a function says otherwise.
template <class Language>
struct Document {
  using Op = typename Language::Op;
  using Line = optext::Line<Language>;

  std::vector<Line> lines;

  static std::vector<Line> parse_lines(std::string_view source) {
    const std::vector<std::string_view> pieces = split_lines(without_byte_order_mark(source));
    std::vector<Line> parsed;
    parsed.reserve(pieces.size());
    for (const std::string_view piece : pieces) parsed.push_back(Line::parse(piece));
    return parsed;
  }

  // Every line as typed, each followed by a line feed.
  std::string text() const {
    std::string source;
    for (const Line& line : lines) source.append(line.text).push_back('\n');
    return source;
  }

  // The depth of a line of that nesting at `position`, which may be the end.
  std::size_t depth_at(std::size_t position, Nesting nesting = Nesting::None) const {
    Depth depth;
    for (std::size_t i = 0; i < position; ++i) depth.step(lines[i].nesting());
    return depth.step(nesting);
  }

  // Puts every op line at its depth and leaves its wording, and all other lines, as typed.
  void reindent() {
    Depth depth;
    for (Line& line : lines) {
      if (line.op()) reindent_line(line.text, depth.step(line.nesting()));
    }
  }

  // Adds the op's canonical line before `position`, or at the end when that is beyond it.
  void insert(std::size_t position, Op op) {
    position = std::min(position, lines.size());
    const std::size_t depth = depth_at(position, Language::nesting(op));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(position),
                 Line::from_op(std::move(op), false, std::nullopt, depth));
  }

  // Rewrites the line canonically with another op. An op line keeps its `~` and its comment.
  void set_op(std::size_t index, Op op) {
    Line& line = lines[index];
    const std::size_t depth = depth_at(index, Language::nesting(op));
    line = Line::from_op(std::move(op), line.op() && line.off, line.comment(), depth);
  }

  // Rewrites the line canonically with or without `~`. False for `}` and for a line without an op.
  bool set_off(std::size_t index, bool off) {
    Line& line = lines[index];
    if (!line.op() || line.nesting() == Nesting::Closes) return false;
    line = Line::from_op(*line.op(), off, line.comment(), depth_at(index));
    return true;
  }

  // The `}` that closes the block opened at `index`. Any index is allowed.
  std::optional<std::size_t> block_end(std::size_t index) const {
    if (index >= lines.size() || lines[index].nesting() != Nesting::Opens) return std::nullopt;
    Depth depth;
    for (std::size_t i = index; i < lines.size(); ++i) {
      depth.step(lines[i].nesting());
      if (depth.open() == 0) return i;
    }
    return std::nullopt;
  }

  // The opening lines of the blocks that hold `index`, outermost first. A block holds its own
  // opening line and its `}`. Any index is allowed.
  std::vector<std::size_t> open_blocks(std::size_t index) const {
    std::vector<std::size_t> openers;
    for (std::size_t i = 0; i < lines.size() && i <= index; ++i) {
      const Nesting nesting = lines[i].nesting();
      if (nesting == Nesting::Opens) openers.push_back(i);
      if (nesting == Nesting::Closes && i < index && !openers.empty()) openers.pop_back();
    }
    return openers;
  }

  bool operator==(const Document&) const = default;
};

}  // namespace optext
