/*
 * Works on creature lines as text, telling ops, comments and blank lines apart by their first
 * characters. Classifying, indenting and switching lines off share the same small helpers, which
 * trim a line and look past its `~`. What an op means is left to the build.
 */
#include "documents/creature_lines.h"

#include <cxops/creature.h>
#include <optext/lines.h>
#include <optext/words.h>

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

constexpr std::array<std::string_view, 6> setup_keywords = {"cxop",  "mat",     "material",
                                                            "param", "texture", "profile"};

bool is_op_line(std::string_view line) {
  line = optext::trim(line);
  return !line.empty() && !line.starts_with('#');
}

// Takes off one `~` at most, with the spaces around it. The result is a view into `line`.
std::string_view without_off_mark(std::string_view line) {
  line = optext::trim(line);
  return line.starts_with('~') ? optext::trim_start(line.substr(1)) : line;
}

// Expects an op already stripped of its mark and comment, since only the exact text "}" closes a
// block and only a final `{` opens one.
optext::Nesting nesting_of(std::string_view op) {
  if (op == "}") return optext::Nesting::Closes;
  return op.ends_with('{') ? optext::Nesting::Opens : optext::Nesting::None;
}

}  // namespace

CreatureLine CreatureLine::parse(std::string_view source) {
  while (source.ends_with('\r')) source.remove_suffix(1);
  return {std::string(source)};
}

std::string_view creature_op_text(std::string_view line) {
  return cxops::strip_comment(without_off_mark(line));
}

LineInfo creature_line_info(std::string_view line) {
  line = optext::trim(line);
  if (!is_op_line(line)) return {line.empty() ? LineInfo::Kind::Blank : LineInfo::Kind::Comment};
  const std::string_view op = creature_op_text(line);
  const auto words = optext::split_words(op);
  return {.kind = LineInfo::Kind::Op,
          .off = line.starts_with('~'),
          .setup = !words.empty() && std::ranges::count(setup_keywords, words.front()) > 0,
          .closes_group = nesting_of(op) == optext::Nesting::Closes};
}

CreatureLines CreatureLines::parse(std::string_view source) {
  CreatureLines parsed;
  for (const auto piece : optext::split_lines(optext::without_byte_order_mark(source))) {
    parsed.lines.push_back(CreatureLine::parse(piece));
  }
  return parsed;
}

std::string CreatureLines::text() const {
  // No lines give an empty text, while a single blank line gives one line feed.
  return lines.empty() ? "" : text_upto(lines.size()) + '\n';
}

std::string CreatureLines::text_upto(std::size_t upto) const {
  std::string joined;
  for (std::size_t i = 0; i < std::min(upto, lines.size()); ++i) {
    if (i > 0) joined += '\n';
    joined += lines[i].text;
  }
  return joined;
}

void CreatureLines::reindent() {
  optext::Depth depth;
  for (CreatureLine& line : lines) {
    // Comments and blank lines keep their own indentation and do not change the depth.
    if (!is_op_line(line.text)) continue;
    // The `~` is ignored here, so a block that is switched off still indents what is inside it.
    optext::reindent_line(line.text, depth.step(nesting_of(creature_op_text(line.text))));
  }
}

bool CreatureLines::set_off(std::size_t index, bool off) {
  std::string& line = lines[index].text;
  if (!is_op_line(line) || creature_op_text(line) == "}") return false;
  // What trim_start would remove is the indentation: for "  bone" that is the first 6 - 4 = 2
  // characters.
  const std::string indentation = line.substr(0, line.size() - optext::trim_start(line).size());
  // An old mark goes before a new one is added, so switching off twice leaves one `~`: "  bone"
  // and "  ~ bone" both become "  ~ bone".
  line = indentation + (off ? "~ " : "") + std::string(without_off_mark(line));
  return true;
}

}  // namespace quorvane
