/*
 * Splits text into lines, takes a line apart and writes one in canonical form. `read_line` trims
 * first, then looks for the comment mark, then drops the `~`, and its results are slices of the
 * caller's text, which must outlive them. `reindent_line` and `write_line` share `indentation`, so
 * both stop at the same deepest indent.
 */
#include <optext/lines.h>
#include <optext/words.h>

#include <algorithm>
#include <array>

namespace optext {
namespace {

constexpr std::size_t spaces_per_level = 2;

// The `#` that is set off by white space, as the one of a colour or of "C#4" is not.
std::size_t find_comment_mark(std::string_view text) {
  // Starts at 1 because a mark needs white space before it, which also keeps `at - 1` in range.
  for (auto at = text.find('#', 1); at != std::string_view::npos; at = text.find('#', at + 1)) {
    const bool space_follows = at + 1 == text.size() || is_ascii_white_space(text[at + 1]);
    if (space_follows && is_ascii_white_space(text[at - 1])) return at;
  }
  return std::string_view::npos;
}

}  // namespace

std::string_view without_byte_order_mark(std::string_view text) {
  constexpr std::string_view mark = "\xEF\xBB\xBF";
  return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    lines.push_back(text.substr(0, text.find('\n')));
    // The last piece may have no line feed to skip, hence the `min`; "a\n\nb" gives "a", "" and
    // "b".
    text.remove_prefix(std::min(lines.back().size() + 1, text.size()));
  }
  return lines;
}

LineSyntax read_line(std::string_view line) {
  while (line.ends_with('\r')) line.remove_suffix(1);
  std::string_view op = trim(line);
  if (op.empty()) return {.kind = LineSyntax::Kind::Blank, .text = line};
  if (op.starts_with('#')) return {.kind = LineSyntax::Kind::Comment, .text = line};

  LineSyntax syntax{.kind = LineSyntax::Kind::Op, .text = line, .off = op.starts_with('~')};
  if (const std::size_t mark = find_comment_mark(op); mark != std::string_view::npos) {
    syntax.comment = trim(op.substr(mark + 1));
    op = op.substr(0, mark);
  }
  // A lone `~` is still an op line, with an empty op.
  syntax.op = trim(op.substr(syntax.off ? 1 : 0));
  return syntax;
}

std::string_view indentation(std::size_t depth) {
  static constexpr auto spaces = [] {
    std::array<char, max_indent_levels * spaces_per_level> all{};
    all.fill(' ');
    return all;
  }();
  return {spaces.data(), std::min(depth, max_indent_levels) * spaces_per_level};
}

void reindent_line(std::string& line, std::size_t depth) {
  const std::string_view indent = indentation(depth);
  const std::string_view wording = trim(line);
  if (line.size() == indent.size() + wording.size() && line.starts_with(indent)) return;
  // `wording` is a slice of `line`, so the new string is built before the old one is replaced.
  line = std::string(indent).append(wording);
}

std::string write_line(std::string_view op, bool off, std::string_view comment, std::size_t depth) {
  std::string line(indentation(depth));
  if (off) line += "~ ";
  line += op;
  if (!comment.empty()) line.append(" # ").append(comment);
  return line;
}

}  // namespace optext
