/*
 * Turns a parsed document into the bytes of its binary form. encode walks the active lines and
 * hands each op to one Writer, which appends an opcode byte and the op's values to ops_, while
 * names_ collects the texts that those values refer to by index. file() joins the pieces after the
 * last op, because the name table and its count come before the ops. Nothing in the stream labels
 * a value, so the order of the writes below is part of the format.
 */
#include <txops/binary.h>

#include <algorithm>
#include <map>

#include "opcode.h"

namespace txops::binary {
namespace {

// Writes the ops, and gathers their names in the order of first use.
class Writer {
 public:
  void add(Op op) {
    // An op's numbers are exactly its fields.
    negative_ = std::ranges::any_of(fields(op), [](const Field& f) { return *f.value < 0; });
    std::visit([this](const auto& kind) { write(kind); }, op);
  }

  optext::Bytes file() const {
    optext::Bytes out;
    optext::push_text(out, magic);
    optext::push_varint(out, name_indices_.size());
    optext::push_bytes(out, names_);
    optext::push_bytes(out, ops_);
    return out;
  }

 private:
  // The reader supplies the version.
  void write(const op::Version&) {}

  void write(const op::Metrics& op) {
    code(Opcode::Metrics);
    for (const MetricField& field : metric_fields) numbers({op.*field.value});
  }

  void write(const op::Pen& op) {
    code(Opcode::Pen);
    plain(op.widths.size());
    for (const int32_t width : op.widths) numbers({width});
  }

  void write(const op::UseFont& op) {
    code(Opcode::UseFont);
    name(op.name);
  }

  void write(const op::UseGlyph& op) {
    code(Opcode::UseGlyph);
    plain(op.character);
    numbers({op.dx, op.dy});
  }

  void write(const op::Part& op) {
    code(Opcode::Part);
    name(op.name);
    numbers({op.w, op.h});
  }

  void write(const op::Glyph& op) {
    code(op.has_block ? Opcode::GlyphWithBlock : Opcode::Glyph);
    plain(op.character);
    numbers({op.advance});
  }

  void write(const op::Alias& op) {
    code(Opcode::Alias);
    plain(op.character);
    plain(op.target);
  }

  void write(const op::At& op) {
    // The opcode tells the reader whether an advance follows, so a missing one takes no byte.
    code(op.advance ? Opcode::AtWithAdvance : Opcode::At);
    numbers({op.size});
    if (op.advance) numbers({*op.advance});
  }

  void write(const op::End&) { code(Opcode::End); }

  void write(const op::Line& op) {
    code(Opcode::Line);
    numbers({op.x0, op.y0, op.x1, op.y1});
  }

  void write(const op::Poly& op) {
    code(op.close ? Opcode::ClosedPoly : Opcode::Poly);
    points(op.points);
  }

  void write(const op::Ellipse& op) {
    code(Opcode::Ellipse);
    box(op.box);
  }

  void write(const op::Arc& op) {
    code(Opcode::Arc);
    box(op.box);
    ops_.push_back(op.quarters);
  }

  void write(const op::Dots& op) {
    code(Opcode::Dots);
    points(op.points);
  }

  void write(const op::Place& op) {
    code(Opcode::Place);
    name(op.part);
    numbers({op.x, op.y});
    // Both flips share one byte: 0 for neither, 3 for both.
    ops_.push_back(static_cast<uint8_t>((op.flipx ? flipx_flag : 0) | (op.flipy ? flipy_flag : 0)));
  }

  void write(const op::Kern& op) {
    code(Opcode::Kern);
    characters(op.left);
    characters(op.right);
    numbers({op.amount});
  }

  void write(const op::Thickness& op) {
    code(Opcode::Thickness);
    numbers({op.thickness});
  }

  void code(Opcode opcode) {
    ops_.push_back(static_cast<uint8_t>(opcode));
    if (negative_) ops_.back() |= negative_flag;
  }

  void plain(uint64_t value) { optext::push_varint(ops_, value); }

  // Without negative_ no number of the op is below 0, so the cast to unsigned keeps each value as
  // it is.
  void numbers(std::initializer_list<int32_t> values) {
    for (const int32_t value : values) {
      plain(negative_ ? optext::zigzag(value) : static_cast<uint32_t>(value));
    }
  }

  void box(const Rect& rect) { numbers({rect.x, rect.y, rect.w, rect.h}); }

  void points(const std::vector<Point>& list) {
    plain(list.size());
    for (const Point& point : list) numbers({point.x, point.y});
  }

  void characters(const std::u32string& list) {
    plain(list.size());
    for (const char32_t character : list) plain(character);
  }

  // The map's size before the insertion is the new name's index, which matches its position in
  // names_: `a`, `b`, `a` give 0, 1, 0 and store two texts.
  void name(const std::string& text) {
    const auto [entry, is_new] = name_indices_.try_emplace(text, name_indices_.size());
    if (is_new) optext::push_string(names_, text);
    plain(entry->second);
  }

  std::map<std::string, std::size_t> name_indices_;
  optext::Bytes names_;
  optext::Bytes ops_;
  bool negative_ = false;
};

}  // namespace

// The first line with a problem ends the encoding and no bytes are returned; a line with neither a
// problem nor an op adds nothing.
optext::Result<optext::Bytes> encode(const Document& document) {
  Writer writer;
  for (const auto& [index, line] : document.active_lines()) {
    if (line.problem()) return optext::Failure(optext::LineError{*line.problem(), index}.text());
    if (line.op()) writer.add(*line.op());
  }
  return writer.file();
}

}  // namespace txops::binary
