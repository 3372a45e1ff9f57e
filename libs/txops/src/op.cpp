/*
 * Gives ops their text form and lists their numbers. op_text visits an op with OpWriter, whose
 * words and order are those that parse_op reads, so a change to a form has to be made on both
 * sides. fields visits with FieldLister, which hands out pointers into the op itself, so that a
 * caller can read or change its numbers without knowing the op's type. char_text and nesting serve
 * callers that need just a character's spelling or an op's effect on blocks.
 */
#include <optext/utf8.h>
#include <txops/op.h>

#include "quarters.h"

namespace txops {
namespace {

std::string box_text(const Rect& box) {
  return optext::format("{} {} {} {}", box.x, box.y, box.w, box.h);
}

std::string points_text(const std::vector<Point>& points) {
  std::vector<std::string> pairs;
  for (const Point& point : points) pairs.push_back(optext::format("{} {}", point.x, point.y));
  return optext::join(pairs, " ");
}

// A single character is spelt by char_text, so a space comes out as U+0020. A longer side is
// written as plain UTF-8, since a kern side has no code point form for several characters.
std::string kern_side_text(const std::u32string& side) {
  return side.size() == 1 ? char_text(side.front()) : optext::encode_utf8(side);
}

struct OpWriter {
  std::string operator()(const op::Version& op) const {
    return optext::format("txop {}", op.version);
  }

  std::string operator()(const op::Metrics& op) const {
    std::string text = "metrics";
    for (const auto& [name, value] : metric_fields) {
      text += optext::format(" {} {}", name, op.*value);
    }
    return text;
  }

  std::string operator()(const op::Pen& op) const {
    std::string text = "pen";
    for (const int32_t width : op.widths) text += optext::format(" {}", width);
    return text;
  }

  std::string operator()(const op::UseFont& op) const { return "use " + op.name; }

  std::string operator()(const op::UseGlyph& op) const {
    // The offsets go out together or not at all, because parse_use takes one word or three: a dx
    // of 0 with a dy of 2 is still written as `use A 0 2`.
    if (op.dx == 0 && op.dy == 0) return "use " + char_text(op.character);
    return optext::format("use {} {} {}", char_text(op.character), op.dx, op.dy);
  }

  std::string operator()(const op::Part& op) const {
    return optext::format("part {} {} {} {{", op.name, op.w, op.h);
  }

  std::string operator()(const op::Glyph& op) const {
    return optext::format("glyph {} {}{}", char_text(op.character), op.advance,
                          op.has_block ? " {" : "");
  }

  std::string operator()(const op::Alias& op) const {
    return optext::format("glyph {} = {}", char_text(op.character), char_text(op.target));
  }

  std::string operator()(const op::At& op) const {
    if (op.advance) return optext::format("at {} {} {{", op.size, *op.advance);
    return optext::format("at {} {{", op.size);
  }

  std::string operator()(const op::End&) const { return "}"; }

  std::string operator()(const op::Line& op) const {
    return optext::format("line {} {} {} {}", op.x0, op.y0, op.x1, op.y1);
  }

  std::string operator()(const op::Poly& op) const {
    return "poly " + points_text(op.points) + (op.close ? " close" : "");
  }

  std::string operator()(const op::Ellipse& op) const { return "ellipse " + box_text(op.box); }

  std::string operator()(const op::Arc& op) const {
    std::string text = "arc " + box_text(op.box);
    // Quarters come out in the table's order, not in the order they were read: `br tl` becomes `tl
    // br`.
    for (const auto& [name, bit] : quarter_names) {
      if ((op.quarters & bit) != 0) text.append(" ").append(name);
    }
    return text;
  }

  std::string operator()(const op::Dots& op) const { return "dot " + points_text(op.points); }

  std::string operator()(const op::Place& op) const {
    return optext::format("place {} {} {}{}{}", op.part, op.x, op.y, op.flipx ? " flipx" : "",
                          op.flipy ? " flipy" : "");
  }

  std::string operator()(const op::Kern& op) const {
    return optext::format("kern {} {} {}", kern_side_text(op.left), kern_side_text(op.right),
                          op.amount);
  }

  std::string operator()(const op::Thickness& op) const {
    return optext::format("thickness {}", op.thickness);
  }
};

// Each Field points into the visited op, so a list is valid only while that op lives and its
// vectors are not resized.
struct FieldLister {
  using Fields = std::vector<Field>;

  Fields operator()(op::Metrics& op) const {
    Fields list;
    for (const auto& [name, value] : metric_fields) {
      list.push_back({std::string(name), &(op.*value)});
    }
    return list;
  }

  Fields operator()(op::Pen& op) const {
    Fields list;
    for (int32_t& width : op.widths) {
      // The list is still one shorter than the size being named, so the first width is called
      // `size 1`.
      list.push_back({optext::format("size {}", list.size() + 1), &width});
    }
    return list;
  }

  Fields operator()(op::At& op) const {
    if (op.advance) return {{"size", &op.size}, {"advance", &*op.advance}};
    return {{"size", &op.size}};
  }

  Fields operator()(op::Line& op) const {
    return {{"x0", &op.x0}, {"y0", &op.y0}, {"x1", &op.x1}, {"y1", &op.y1}};
  }

  Fields operator()(op::UseGlyph& op) const { return {{"dx", &op.dx}, {"dy", &op.dy}}; }
  Fields operator()(op::Part& op) const { return {{"w", &op.w}, {"h", &op.h}}; }
  Fields operator()(op::Glyph& op) const { return {{"advance", &op.advance}}; }
  Fields operator()(op::Poly& op) const { return of(op.points); }
  Fields operator()(op::Dots& op) const { return of(op.points); }
  Fields operator()(op::Ellipse& op) const { return of(op.box); }
  Fields operator()(op::Arc& op) const { return of(op.box); }
  Fields operator()(op::Place& op) const { return {{"x", &op.x}, {"y", &op.y}}; }
  Fields operator()(op::Kern& op) const { return {{"amount", &op.amount}}; }
  Fields operator()(op::Thickness& op) const { return {{"thickness", &op.thickness}}; }
  // Takes the ops that list no numbers: Version, UseFont, Alias and End. A new op with numbers
  // needs an overload of its own, because it would land here without a compile error and
  // Writer::add would miss its negative values.
  Fields operator()(auto&) const { return {}; }

  static Fields of(Rect& box) {
    return {{"x", &box.x}, {"y", &box.y}, {"w", &box.w}, {"h", &box.h}};
  }

  // Points are numbered from 0, with x before y: two points give x0, y0, x1, y1.
  static Fields of(std::vector<Point>& points) {
    Fields list;
    for (std::size_t i = 0; i < points.size(); ++i) {
      list.push_back({optext::format("x{}", i), &points[i].x});
      list.push_back({optext::format("y{}", i), &points[i].y});
    }
    return list;
  }
};

}  // namespace

std::string op_text(const Op& op) { return std::visit(OpWriter{}, op); }

std::vector<Field> fields(Op& op) { return std::visit(FieldLister{}, op); }

// Spells a character as a word that parse_char reads back. White space, control characters and `#`
// take the U+ form with at least four digits, so a tab is U+0009. The soft hyphen and the byte
// order mark are tested singly because they lie outside the control ranges.
std::string char_text(char32_t c) {
  constexpr char32_t soft_hyphen = 0xAD;
  constexpr char32_t byte_order_mark = 0xFEFF;
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  if (control || optext::is_white_space(c) || c == '#' || c == soft_hyphen ||
      c == byte_order_mark) {
    return optext::format("U+{:04X}", uint32_t{c});
  }
  return optext::encode_utf8(c);
}

// At and Part open a block in all cases, a Glyph only when has_block is set. An Alias is a type of
// its own and opens none, though its text also begins with `glyph`.
optext::Nesting nesting(const Op& op) {
  if (std::holds_alternative<op::End>(op)) return optext::Nesting::Closes;
  const auto* glyph = std::get_if<op::Glyph>(&op);
  const bool opens = (glyph && glyph->has_block) || std::holds_alternative<op::Part>(op) ||
                     std::holds_alternative<op::At>(op);
  return opens ? optext::Nesting::Opens : optext::Nesting::None;
}

}  // namespace txops
