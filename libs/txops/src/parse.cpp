/*
 * Reads the words of one line into an Op. parse_op looks the first word up in keywords and passes
 * the others to that keyword's parser through a Cursor. A failed check does not leave the parser:
 * the Cursor keeps the failure, reading goes on with fallback values such as 0, and in.result
 * turns the failure into the returned error. A parser must therefore stay within bounds even after
 * a check has failed.
 */
#include <optext/arguments.h>
#include <optext/numbers.h>
#include <optext/utf8.h>
#include <txops/limits.h>
#include <txops/op.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "quarters.h"

namespace txops {
namespace {

constexpr std::string_view code_point_prefix = "U+";

bool is_code_point(std::string_view word) {
  return word.size() > code_point_prefix.size() && word.starts_with(code_point_prefix);
}

// One character means one code point: an `e` followed by a separate combining accent is two and is
// refused.
bool is_one_character(std::string_view word) {
  if (word.empty()) return false;
  const optext::Utf8Character first = optext::first_character(word);
  return first.valid && first.size == word.size();
}

// The readers of TXOP's arguments. An op checks its count of words before it reads any.
class Cursor : public optext::Arguments {
 public:
  using Arguments::Arguments;

  std::size_t count() const { return rest().size(); }
  // Past the end this gives an empty word, so the readers below need no separate test for a
  // missing one.
  std::string_view word() { return next().value_or(""); }

  void expect(bool fits, std::string_view usage) { require(fits, "expected `{}`", usage); }

  int32_t number() {
    const std::string_view text = word();
    const auto parsed = optext::parse_integer<int32_t>(text);
    require(parsed.has_value(), "\"{}\" is not a whole number", text);
    // Text that is not a number goes on as 0, which passes the range check that follows.
    const int32_t value = parsed.value_or(0);
    require(value >= -max_number && value <= max_number, "{} is out of range (±{})", value,
            max_number);
    return value;
  }

  int32_t size(std::string_view label) {
    const int32_t value = number();
    require(value >= 1, "{} must be at least 1", label);
    return value;
  }

  int32_t advance() {
    const int32_t value = number();
    require(value >= 0, "an advance can't be negative");
    return value;
  }

  // Braces evaluate their items from left to right, and that makes the words come off in the order
  // X Y W H. The ops built below in the same way depend on it; the arguments of a function call
  // have no such promise.
  Rect box() { return {number(), number(), size("a width"), size("a height")}; }

  // Takes all the words that are left, so a closing word such as `close` must be taken off before
  // the call.
  std::vector<Point> points(std::string_view usage) {
    expect(count() > 0 && count() % 2 == 0, usage);
    std::vector<Point> read;
    read.reserve(count() / 2);
    while (!done()) read.push_back({number(), number()});
    return read;
  }

  char32_t character() { return unwrap(parse_char(word())); }

  std::u32string kern_side() {
    const std::string_view text = word();
    // `U+0041` is the one character A, while a bare `U+` goes on to the decoding and is the two
    // characters U and +.
    if (is_code_point(text)) return {unwrap(parse_char(text))};
    require(!text.empty(), "a kern side needs a character");
    return optext::decode_utf8(text);
  }

  std::string name(std::string_view kind = "name") {
    const std::string_view text = word();
    require(optext::is_name(text), "\"{}\" is not a {}", text, kind);
    return std::string(text);
  }
};

Op parse_version(Cursor& in) {
  in.expect(in.count() == 1, "txop VERSION");
  const std::string_view word = in.word();
  const auto version = optext::parse_integer<uint32_t>(word);
  in.require(version.has_value(), "\"{}\" is not a version", word);
  in.require(version == format_version, "this reads txop {}, not {}", format_version,
             version.value_or(0));
  return op::Version{};
}

Op parse_metrics(Cursor& in) {
  in.expect(in.count() == 2 * metric_fields.size(),
            "metrics line L baseline B cap C x X ascender A descender D");
  Metrics metrics;
  std::array<bool, metric_fields.size()> given{};
  while (const auto key = in.next()) {
    const auto field = std::ranges::find(metric_fields, *key, &MetricField::name);
    if (field == metric_fields.end()) {
      in.fail("\"{}\" is not a metric (line, baseline, cap, x, ascender, descender)", *key);
      // Stops here because the unknown key's value would be taken for the next key.
      break;
    }
    // With the exact count of words, no unknown key and no key given twice, each metric is bound
    // to be present.
    in.require(!std::exchange(given[field - metric_fields.begin()], true), "{} is given twice",
               *key);
    metrics.*field->value = in.number();
    in.require(metrics.*field->value >= 0, "{} can't be negative", *key);
  }
  in.require(metrics.line >= 1, "line must be at least 1");
  return metrics;
}

Op parse_pen(Cursor& in) {
  in.require(in.count() > 0, "expected `pen W1 W2 …` (the pen at sizes 1, 2 …)");
  op::Pen pen;
  while (!in.done()) pen.widths.push_back(in.size("a pen"));
  int32_t size = 0;
  // A width may fall again but can't exceed its size: `pen 1 2 1` passes, while `pen 1 3` fails
  // because 3 is more than size 2.
  for (const int32_t width : pen.widths) {
    ++size;
    in.require(size > 1 || width == 1,
               "the pen at size 1 is 1: size 1 is drawn exactly as written");
    in.require(width <= size, "the pen at size {0} can be at most {0} (one unit)", size);
  }
  return pen;
}

Op parse_use(Cursor& in) {
  if (in.count() == 3) return op::UseGlyph{in.character(), in.number(), in.number()};
  in.require(in.count() == 1, "expected `use FONT` or `use CHAR [DX DY]`");
  // peek leaves the word in place for character() or name() to read. One character or a U+ prefix
  // means a glyph, so `use A` names a glyph and `use serif` a font.
  const std::string_view word = in.peek().value_or("");
  if (word.starts_with(code_point_prefix) || is_one_character(word)) {
    return op::UseGlyph{in.character()};
  }
  return op::UseFont{in.name("font name")};
}

Op parse_part(Cursor& in) {
  // The count of 4 includes the brace. accept_last then takes the brace off, which leaves NAME W H
  // to read.
  in.expect(in.count() == 4 && in.accept_last("{"), "part NAME W H {");
  return op::Part{in.name(), in.size("a width"), in.size("a height")};
}

Op parse_glyph(Cursor& in) {
  // Tested ahead of the brace, so that `glyph A = {` is an alias of the character `{`.
  if (in.count() == 3 && in.rest()[1] == "=") {
    const char32_t character = in.character();
    in.next();
    return op::Alias{character, in.character()};
  }
  // Has to come before the count check: taking off the brace turns `A 5 {` into the two words that
  // both remaining forms share.
  const bool has_block = in.count() == 3 && in.accept_last("{");
  in.expect(in.count() == 2, "glyph CHAR ADVANCE {`, `glyph CHAR ADVANCE` or `glyph CHAR = OTHER");
  return op::Glyph{in.character(), in.advance(), has_block};
}

Op parse_at(Cursor& in) {
  in.expect((in.count() == 2 || in.count() == 3) && in.accept_last("{"), "at SIZE [ADVANCE] {");
  op::At at{in.size("a size")};
  // The brace is already gone, so a word left after the size can only be the advance; without one
  // the advance stays unset.
  if (!in.done()) at.advance = in.advance();
  return at;
}

Op parse_end(Cursor& in) {
  in.expect(in.count() == 0, "}");
  return op::End{};
}

Op parse_straight_line(Cursor& in) {
  in.expect(in.count() == 4, "line X0 Y0 X1 Y1");
  return Line{in.number(), in.number(), in.number(), in.number()};
}

Op parse_poly(Cursor& in) {
  constexpr std::string_view usage = "poly X0 Y0 X1 Y1 … [close]";
  // Taken off first, because points() needs an even count and reads to the end.
  const bool close = in.accept_last("close");
  op::Poly poly{in.points(usage), close};
  in.require(poly.points.size() >= 2, "expected `{}` with two points or more", usage);
  return poly;
}

Op parse_ellipse(Cursor& in) {
  in.expect(in.count() == 4, "ellipse X Y W H");
  return op::Ellipse{in.box()};
}

Op parse_arc(Cursor& in) {
  // Five words are the box and one quarter, so an arc that names no quarter is refused.
  in.expect(in.count() >= 5, "arc X Y W H tl|tr|bl|br …");
  Arc arc{0, in.box()};
  while (const auto word = in.next()) {
    const auto named = std::ranges::find(quarter_names, *word, &QuarterName::name);
    if (named == quarter_names.end()) {
      in.fail("\"{}\" is not a quarter (tl, tr, bl, br)", *word);
      break;
    }
    in.require((arc.quarters & named->bit) == 0, "{} is given twice", *word);
    arc.quarters |= named->bit;
  }
  return arc;
}

Op parse_dots(Cursor& in) { return op::Dots{in.points("dot X Y [X Y …]")}; }

Op parse_place(Cursor& in) {
  in.expect(in.count() >= 3, "place PART X Y [flipx] [flipy]");
  op::Place place{in.name()};
  // With too few words, subspan(2) below would reach past the end, so a failure has to return
  // here. After a good name, X and Y are still unread and are the two words skipped.
  if (in.failed()) return place;
  // A wrong flip is reported ahead of a wrong position.
  for (const std::string_view word : in.rest().subspan(2)) {
    bool* const flip = word == "flipx" ? &place.flipx : word == "flipy" ? &place.flipy : nullptr;
    // exchange sets the flag and returns its old value, so a second `flipx` fails.
    in.require(flip && !std::exchange(*flip, true),
               "\"{}\" is not flipx or flipy (each at most once)", word);
  }
  place.x = in.number();
  place.y = in.number();
  return place;
}

Op parse_kern(Cursor& in) {
  in.expect(in.count() == 3, "kern LEFT RIGHT N");
  return op::Kern{in.kern_side(), in.kern_side(), in.number()};
}

Op parse_thickness(Cursor& in) {
  in.expect(in.count() == 1, "thickness N");
  const int32_t thickness = in.size("a thickness");
  in.require(thickness <= max_thickness, "thickness is 1 to {} pixels", max_thickness);
  return op::Thickness{thickness};
}

struct Keyword {
  std::string_view word;
  Op (*parse)(Cursor&);
};

constexpr Keyword keywords[] = {
    {"txop", parse_version},
    {"metrics", parse_metrics},
    {"pen", parse_pen},
    {"use", parse_use},
    {"part", parse_part},
    {"glyph", parse_glyph},
    {"at", parse_at},
    {"}", parse_end},
    {"line", parse_straight_line},
    {"poly", parse_poly},
    {"ellipse", parse_ellipse},
    {"arc", parse_arc},
    {"dot", parse_dots},
    {"place", parse_place},
    {"kern", parse_kern},
    {"thickness", parse_thickness},
};

}  // namespace

optext::Result<Op> parse_op(optext::Words words) {
  if (words.empty()) return optext::fail("empty line");
  Cursor in(words);
  const auto keyword = std::ranges::find(keywords, in.keyword(), &Keyword::word);
  if (keyword == std::end(keywords)) return optext::fail("unknown op \"{}\"", in.keyword());
  return in.result(keyword->parse(in));
}

// A word of one character stands for itself, so `U` is the letter; a longer word needs the U+
// prefix and hexadecimal digits.
optext::Result<char32_t> parse_char(std::string_view word) {
  if (is_one_character(word)) return optext::first_character(word).value;
  if (!is_code_point(word)) {
    return optext::fail("\"{}\" is not one character (write U+XXXX for a code point)", word);
  }
  std::string_view digits = word.substr(code_point_prefix.size());
  if (digits.starts_with('+')) digits.remove_prefix(1);
  uint32_t value = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
  // A stop short of the end means stray letters, as in `U+41G`, and a value too big for 32 bits
  // sets the error. is_scalar_value refuses surrogates such as U+D800 and values above U+10FFFF.
  if (error != std::errc{} || stop != end || !optext::is_scalar_value(value)) {
    return optext::fail("\"{}\" is not a character", word);
  }
  return char32_t{value};
}

}  // namespace txops
