/*
 * Turns a binary font file into a document. The reader takes the magic and the table of names,
 * then one op at a time, and each op becomes a line in its canonical form. The file is read twice:
 * first to see that every op survives as text and that the text stays within its limit, then to
 * keep the lines. A failed read ends the loop, and its error comes out as the reader's status.
 */
#include <optext/utf8.h>
#include <txops/binary.h>
#include <txops/limits.h>

#include "opcode.h"

namespace txops::binary {
namespace {

class Reader : public optext::ByteReader {
 public:
  explicit Reader(optext::ByteView file)
      : ByteReader(file, {"the file ends in the middle of an op", "a number is too long"}) {
    require(accept(magic), "not a .txob (it doesn't start with TXO 1)");
    names_.resize(count());
    for (std::string_view& entry : names_) {
      entry = optext::as_text(bytes(count()));
      require(optext::is_utf8(entry), "a name is not UTF-8");
    }
  }

  Op op() {
    const uint8_t first = byte();
    // One flag covers all numbers of the op, so it is set before any operand is read. The operands
    // stand in braces, which fix their evaluation from left to right, the order of the bytes;
    // plain call arguments have no such order.
    negative_ = (first & negative_flag) != 0;
    switch (static_cast<Opcode>(first & ~negative_flag)) {
      case Opcode::Metrics: return metrics();
      case Opcode::Pen: return op::Pen{list<std::vector<int32_t>>(&Reader::number)};
      case Opcode::UseFont: return op::UseFont{name()};
      case Opcode::Part: return op::Part{name(), number(), number()};
      case Opcode::GlyphWithBlock: return op::Glyph{character(), number(), true};
      case Opcode::Glyph: return op::Glyph{character(), number(), false};
      case Opcode::Alias: return op::Alias{character(), character()};
      case Opcode::At: return op::At{number(), std::nullopt};
      case Opcode::AtWithAdvance: return op::At{number(), number()};
      case Opcode::End: return op::End{};
      case Opcode::Line: return op::Line{number(), number(), number(), number()};
      case Opcode::Poly: return op::Poly{points(), false};
      case Opcode::ClosedPoly: return op::Poly{points(), true};
      case Opcode::Ellipse: return op::Ellipse{box()};
      case Opcode::Arc: return arc();
      case Opcode::Dots: return op::Dots{points()};
      case Opcode::Place: return place();
      case Opcode::UseGlyph: return op::UseGlyph{character(), number(), number()};
      case Opcode::Kern: return op::Kern{characters(), characters(), number()};
      case Opcode::Thickness: return op::Thickness{number()};
    }
    // The op returned after this is only a filler: read_lines stops on the failure before handing
    // it on.
    fail("unknown opcode {}", first);
    return op::End{};
  }

 private:
  // Every item takes a byte at least, so a count that passes is safe to reserve.
  std::size_t count() {
    const uint32_t value = varint32();
    require(value <= left(), "a count runs past the end of the file");
    return failed() ? 0 : value;
  }

  template <class List, class Item>
  List list(Item (Reader::*read)()) {
    List items(count(), Item{});
    for (Item& item : items) item = (this->*read)();
    return items;
  }

  int32_t number() {
    const uint32_t code = varint32();
    // With the flag set, codes alternate between the signs: 3 is -2 and 4 is 2. Without it, 3 is
    // simply 3.
    const int32_t value = negative_ ? optext::unzigzag(code) : static_cast<int32_t>(code);
    require(value >= -max_number && value <= max_number, "{} is out of range", value);
    return value;
  }

  char32_t character() {
    const uint32_t value = varint32();
    require(optext::is_scalar_value(value), "0x{:x} is not a character", value);
    return value;
  }

  std::string name() {
    const uint32_t index = varint32();
    require(index < names_.size(), "no name number {}", index);
    // A failed check doesn't leave this function, so the index must not be used then.
    return failed() ? std::string() : std::string(names_[index]);
  }

  Point point() { return {number(), number()}; }
  Rect box() { return {number(), number(), number(), number()}; }
  std::vector<Point> points() { return list<std::vector<Point>>(&Reader::point); }
  std::u32string characters() { return list<std::u32string>(&Reader::character); }

  op::Metrics metrics() {
    op::Metrics read;
    for (const MetricField& field : metric_fields) read.*field.value = number();
    return read;
  }

  op::Arc arc() {
    const Rect rect = box();
    return {static_cast<uint8_t>(byte() & quarter::all), rect};
  }

  op::Place place() {
    op::Place read{name(), number(), number()};
    const uint8_t flags = byte();
    read.flipx = (flags & flipx_flag) != 0;
    read.flipy = (flags & flipy_flag) != 0;
    return read;
  }

  // Views into the file's bytes, so the file must outlive the reader; an op gets its own copy of a
  // name.
  std::vector<std::string_view> names_;
  bool negative_ = false;
};

// Hands `take` the canonical line of each op in turn, until it or the reading fails.
template <class Take>
optext::Result<void> read_lines(optext::ByteView file, const Take& take) {
  Reader reader(file);
  optext::Depth depth;
  // VERSION has no bytes of its own after the magic, so the loop starts with it, and a file
  // without ops still gives that one line. Failure is tested right after each read, so a half-read
  // op never reaches `take`.
  for (Op op = op::Version{}; !reader.failed(); op = reader.op()) {
    const std::size_t level = depth.step(nesting(op));
    OPTEXT_CHECK(take(DocLine::from_op(std::move(op), false, std::nullopt, level)));
    if (reader.done()) break;
  }
  return reader.status();
}

// A name is stored once and written out at every use, so the text can dwarf the file. Nothing is
// kept until the whole file has passed.
optext::Result<void> check(optext::ByteView file) {
  uint64_t text_size = 0;
  return read_lines(file, [&](const DocLine& line) -> optext::Result<void> {
    // The text parser is the judge: an op passes only if its text parses back to an equal op, so
    // the parser's rules need no second copy here.
    const optext::Result<Op> parsed = parse_op(optext::split_words(line.text));
    if (!parsed || *parsed != *line.op()) {
      return optext::fail("an op that the text can't hold: {}", op_text(*line.op()));
    }
    // The 1 is for the line break. A name of 1,000 bytes used by 500 ops is stored once in the
    // file but adds 500,000 bytes here.
    text_size += line.text.size() + 1;
    if (text_size <= max_decoded_text) return {};
    return optext::fail("the file expands to more than {} bytes of text", max_decoded_text);
  });
}

}  // namespace

optext::Result<Document> decode(optext::ByteView bytes) {
  OPTEXT_CHECK(check(bytes));
  Document document;
  OPTEXT_CHECK(read_lines(bytes, [&](DocLine line) -> optext::Result<void> {
    document.lines.push_back(std::move(line));
    return {};
  }));
  return document;
}

}  // namespace txops::binary
