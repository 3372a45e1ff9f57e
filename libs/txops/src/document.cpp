/*
 * Reads a document from text or from the binary form, and works on its lines in effect: lists
 * them, gathers their problems and writes their ops as canonical text.
 */
#include <optext/lines_in_effect.h>
#include <optext/utf8.h>
#include <txops/binary.h>
#include <txops/document.h>

namespace txops {

DocLine parse_line(std::string_view text) { return DocLine::parse(text); }

Document Document::parse(std::string_view text) { return {{parse_lines(text)}}; }

optext::Result<Document> Document::from_bytes(optext::ByteView bytes) {
  const std::string_view text = optext::as_text(bytes);
  // The magic is tested first, as binary data need not be valid UTF-8.
  if (text.starts_with(binary::magic)) return binary::decode(bytes);
  if (!optext::is_utf8(text)) return optext::fail("neither a .txob nor UTF-8 .txop text");
  return parse(text);
}

std::vector<ActiveLine> Document::active_lines() const {
  std::vector<ActiveLine> active;
  active.reserve(lines.size());
  optext::for_each_line_in_effect(*this, [&](std::size_t index, const DocLine& line) {
    active.push_back({index, line});
  });
  return active;
}

std::vector<optext::LineError> Document::problems() const {
  std::vector<optext::LineError> found;
  for (const auto& [index, line] : active_lines()) {
    if (const std::string* message = line.problem()) found.push_back({*message, index});
  }
  return found;
}

std::string Document::canonical_text() const {
  std::string text;
  optext::Depth depth;
  for (const auto& [index, line] : active_lines()) {
    // Lines without an op are left out and don't change the indentation.
    if (!line.op()) continue;
    text.append(optext::indentation(depth.step(line.nesting()))).append(op_text(*line.op()));
    text.push_back('\n');
  }
  return text;
}

void Document::set_op(std::size_t index, Op op) {
  optext::Document<Language>::set_op(index, std::move(op));
  // Parsed again from the line's text, so that its op and problem are what reading that text
  // gives.
  lines[index] = parse_line(lines[index].text);
}

}  // namespace txops
