// The ops of TXOP, one to a line: what they hold, how they are parsed and how they are written.
#pragma once

#include <optext/lines.h>
#include <optext/result.h>
#include <optext/words.h>
#include <txops/metrics.h>
#include <txops/stroke.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace txops {

inline constexpr uint32_t format_version = 1;

struct Point {
  int32_t x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// One struct a kind. `metrics`, `line` and `arc` hold just what the font keeps of them.
namespace op {

// txop VERSION
struct Version {
  uint32_t version = format_version;
  bool operator==(const Version&) const = default;
};

// metrics line L baseline B cap C x X ascender A descender D
using Metrics = txops::Metrics;

// pen W1 W2 …
struct Pen {
  std::vector<int32_t> widths;
  bool operator==(const Pen&) const = default;
};

// use FONT
struct UseFont {
  std::string name;
  bool operator==(const UseFont&) const = default;
};

// use CHAR [DX DY]
struct UseGlyph {
  char32_t character = 0;
  int32_t dx = 0, dy = 0;
  bool operator==(const UseGlyph&) const = default;
};

// part NAME W H {
struct Part {
  std::string name;
  int32_t w = 1, h = 1;
  bool operator==(const Part&) const = default;
};

// glyph CHAR ADVANCE [{]
struct Glyph {
  char32_t character = 0;
  int32_t advance = 0;
  bool has_block = false;
  bool operator==(const Glyph&) const = default;
};

// glyph CHAR = OTHER
struct Alias {
  char32_t character = 0;
  char32_t target = 0;
  bool operator==(const Alias&) const = default;
};

// at SIZE [ADVANCE] {
struct At {
  int32_t size = 1;
  std::optional<int32_t> advance;
  bool operator==(const At&) const = default;
};

// }
struct End {
  bool operator==(const End&) const = default;
};

// line X0 Y0 X1 Y1
using Line = txops::Line;

// poly X0 Y0 X1 Y1 … [close]
struct Poly {
  std::vector<Point> points;
  bool close = false;
  bool operator==(const Poly&) const = default;
};

// ellipse X Y W H
struct Ellipse {
  Rect box;
  bool operator==(const Ellipse&) const = default;
};

// arc X Y W H tl|tr|bl|br …
using Arc = txops::Arc;

// dot X Y [X Y …]
struct Dots {
  std::vector<Point> points;
  bool operator==(const Dots&) const = default;
};

// place PART X Y [flipx] [flipy]
struct Place {
  std::string part;
  int32_t x = 0, y = 0;
  bool flipx = false, flipy = false;
  bool operator==(const Place&) const = default;
};

// kern LEFT RIGHT N
struct Kern {
  std::u32string left, right;
  int32_t amount = 0;
  bool operator==(const Kern&) const = default;
};

// thickness N
struct Thickness {
  int32_t thickness = 1;
  bool operator==(const Thickness&) const = default;
};

}  // namespace op

using Op = std::variant<op::Version, op::Metrics, op::Pen, op::UseFont, op::UseGlyph, op::Part,
                        op::Glyph, op::Alias, op::At, op::End, op::Line, op::Poly, op::Ellipse,
                        op::Arc, op::Dots, op::Place, op::Kern, op::Thickness>;

// Reads a keyword and its arguments. This is the one judge of which ops exist, for .txob too.
optext::Result<Op> parse_op(optext::Words words);

// Reads one character, written as itself or as U+XXXX.
optext::Result<char32_t> parse_char(std::string_view word);

// The canonical text, which parses back to the same op.
std::string op_text(const Op& op);

// The character itself, or U+XXXX when it is invisible or would start a comment.
std::string char_text(char32_t character);

// `part`, `at` and a `glyph` with a block open a block; `}` closes one.
optext::Nesting nesting(const Op& op);

// A whole number of an op, for a form that edits it. Any value may be stored: `Document::set_op`
// reports one that the grammar does not allow.
struct Field {
  std::string label;
  int32_t* value;  // Points into the op.
};

std::vector<Field> fields(Op& op);

}  // namespace txops
