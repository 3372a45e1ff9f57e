/*
 * Parses the words of one line into an op. parse_op finds the keyword in a table and calls its
 * reader, which takes arguments from a shared Args cursor in text order and builds the op. The
 * readers do not return at a failed requirement: they carry on with fallback values, and
 * args.result at the end turns the op or the failure into the outcome. Words left over after the
 * reader count as an error.
 */
#include <optext/arguments.h>
#include <optext/numbers.h>
#include <pxops/parse.h>
#include <pxops/sdf_settings.h>

#include <algorithm>

#include "words.h"

namespace pxops {
namespace {

// The typed readers on top of optext's cursor. Each takes its words off the front, so the order of
// the calls is the order of the text.
class Args : public optext::Arguments {
 public:
  using Arguments::Arguments;

  std::string_view next_word() {
    require(!done(), "{}: missing arguments (see the format reference)", keyword());
    // The empty word lets the caller carry on after the failure; it must not be taken for real
    // input.
    return next().value_or("");
  }

  int32_t next_whole() {
    const std::string_view word = next_word();
    const auto parsed = optext::parse_integer<int32_t>(word);
    require(parsed.has_value(), "{}: \"{}\" is not a whole number", keyword(), word);
    const int32_t number = parsed.value_or(0);
    // A second limit, tighter than or equal to what int32_t holds, and symmetric around zero.
    require(number >= -max_number && number <= max_number, "{}: {} is out of range", keyword(),
            word);
    return number;
  }

  int32_t next_size() {
    const int32_t size = next_whole();
    // Zero and negative sizes stop here, so ops made by this parser have sizes of 1 or more.
    require(size >= 1, "{}: a size must be at least 1", keyword());
    return size;
  }

  std::string next_name() {
    const std::string_view word = next_word();
    require(optext::is_name(word),
            "{}: \"{}\" is not a name (a letter, then letters, digits, _ or -)", keyword(), word);
    return std::string(word);
  }

  // `allowed` lists the choices for the message.
  template <class Enum>
  Enum next_choice(optext::Words names, std::string_view allowed) {
    const std::string_view word = next_word();
    const auto choice = optext::find_choice<Enum>(names, word);
    // The choice is the word's place in the list, so the list must keep the order of the enum.
    require(choice.has_value(), "{} takes {}, not \"{}\"", keyword(), allowed, word);
    return choice.value_or(Enum{});
  }

  ColourRef next_colour() { return unwrap(parse_colour_ref(next_word())); }
  // Braces evaluate their items from left to right, so X is read before Y. Function call
  // parentheses would not promise that; the other readers that build ops in braces rely on the
  // same rule.
  Point next_point() { return {next_whole(), next_whole()}; }
  Rect next_rect() { return {next_whole(), next_whole(), next_whole(), next_whole()}; }

  // The readers below take every word that is left.

  optext::Words take_rest() {
    // Fetched before the loop, which uses up the words so that parse_op finds nothing extra.
    const optext::Words words = rest();
    while (!done()) next();
    return words;
  }

  std::vector<Point> points() {
    // Checked before reading, so "1 2 3" is reported as a broken pair and not as a missing
    // argument.
    require(rest().size() % 2 == 0, "{}: coordinates come in X Y pairs", keyword());
    std::vector<Point> list;
    while (!done()) list.push_back(next_point());
    return list;
  }

  Ramp ramp() { return unwrap(parse_ramp(keyword(), take_rest())); }
};

Op read_version(Args& args) {
  const int32_t version = args.next_whole();
  // Comes before the cast, which would turn -1 into 4294967295.
  args.require(version >= 0, "the version is a positive number");
  return VersionOp{static_cast<uint32_t>(version)};
}

Op read_canvas(Args& args) { return CanvasOp{args.next_size(), args.next_size()}; }

Op read_pal(Args& args) {
  return PalOp{args.next_name(), args.unwrap(parse_hex_colour(args.next_word()))};
}

Op read_color(Args& args) { return ColorOp{args.next_colour()}; }

Op read_thickness(Args& args) {
  const int32_t n = args.next_whole();
  args.require(n >= 1 && n <= max_thickness, "thickness is 1 to {} pixels, not {}", max_thickness,
               n);
  return ThicknessOp{n};
}

Op read_pattern(Args& args) {
  // "off" gives an op with no pattern inside, which OpWriter writes as "off" again; gradient and
  // noise work the same way.
  if (args.accept("off")) return PatternOp{};
  return PatternOp{
      Pattern{args.next_colour(), args.next_colour(), args.unwrap(parse_mask(args.next_word()))}};
}

Op read_gradient(Args& args) {
  if (args.accept("off")) return GradientOp{};
  Gradient gradient{
      args.next_choice<GradientShape>(gradient_words, "linear, radial, square or off")};
  for (int32_t& number : gradient.numbers) number = args.next_whole();
  return GradientOp{gradient, args.ramp()};
}

Op read_noise(Args& args) {
  if (args.accept("off")) return NoiseOp{};
  Noise noise{args.next_choice<NoiseKind>(noise_words, "perlin, simplex or off"), args.next_size(),
              args.next_whole()};
  // Octaves are read as a plain whole number, so this message covers zero and negatives too. The
  // seed that follows may be negative.
  args.require(noise.octaves >= 1 && noise.octaves <= max_octaves,
               "noise: octaves are 1 to {}, not {}", max_octaves, noise.octaves);
  noise.seed = args.next_whole();
  return NoiseOp{noise, args.ramp()};
}

Op read_clear(Args&) { return ClearOp{}; }

Op read_pixel(Args& args) {
  // No words at all is an even count, so points() would accept it.
  args.require(!args.done(), "pixel needs X Y");
  return PixelOp{args.points()};
}

Op read_line(Args& args) {
  return LineOp{args.next_whole(), args.next_whole(), args.next_whole(), args.next_whole()};
}

Op read_poly(Args& args) {
  // The flag has to come off the end first, because points() takes every word that is left and
  // would try to read it as a number.
  const bool close = args.accept_last("close");
  PolyOp poly{args.points(), close};
  args.require(poly.points.size() >= 2, "poly needs at least two points");
  return poly;
}

// One body for four keywords: the shape and whether it is filled are fixed in the table below.
template <class Shape, bool fill>
Op read_shape(Args& args) {
  return Shape{args.next_rect(), fill};
}

Op read_flood(Args& args) { return FloodOp{args.next_whole(), args.next_whole()}; }

Op read_mirror(Args& args) {
  MirrorOp mirror{args.next_choice<Axis>(axis_words, "x or y")};
  if (!args.done()) mirror.area = args.next_rect();
  return mirror;
}

Op read_copy(Args& args) {
  CopyOp copy{args.next_rect(), args.next_whole(), args.next_whole()};
  // Transform words may come in any order. A repeated flip changes nothing more, and of several
  // turns the last one holds.
  while (const auto word = args.next()) {
    args.require(parse_transform_word(*word, copy.transform),
                 "copy: \"{}\" is not flipx, flipy, rot90, rot180 or rot270", *word);
  }
  return copy;
}

Op read_group(Args& args) {
  GroupOp group{args.next_name(), args.next_size(), args.next_size()};
  // The result is ignored, so the brace is optional in the text.
  args.accept("{");
  return group;
}

Op read_end(Args&) { return EndOp{}; }

Op read_place(Args& args) {
  PlaceOp place{args.next_name(), args.next_whole(), args.next_whole()};
  while (const auto word = args.next()) {
    // Tested first, as "as" uses up the next word too. Options may be mixed freely, recolours keep
    // their order, and a second "as" replaces the first.
    if (*word == "as") {
      place.region = args.next_name();
    } else if (const size_t arrow = word->find('>'); arrow != std::string_view::npos) {
      // Split at the first arrow: "red>3" maps the name red to index 3, while "a>b>c" fails
      // because "b>c" is no colour.
      place.recolours.push_back({args.unwrap(parse_colour_ref(word->substr(0, arrow))),
                                 args.unwrap(parse_colour_ref(word->substr(arrow + 1)))});
    } else {
      args.require(parse_transform_word(*word, place.transform),
                   "place: \"{}\" is not a transform, a FROM>TO recolour or \"as NAME\"", *word);
    }
  }
  return place;
}

Op read_region(Args& args) { return RegionOp{args.next_name(), args.next_rect()}; }

Op read_run(Args& args) {
  RunOp run{args.next_whole(), args.next_whole()};
  args.require(!args.done(), "run needs at least one colour");
  while (!args.done()) run.colours.push_back(args.next_colour());
  return run;
}

Op read_sdf(Args& args) { return SdfOp{args.unwrap(parse_sdf_settings(args.take_rest()))}; }

struct Keyword {
  std::string_view word;
  Op (*read)(Args&);
};

// Words are matched exactly, case included. Where two words share a reader, OpWriter uses color,
// pixel, flood and }, so the other spelling is lost when an op is written back.
constexpr Keyword keywords[] = {
    {"pxop", read_version},
    {"canvas", read_canvas},
    {"pal", read_pal},
    {"color", read_color},
    {"colour", read_color},
    {"thickness", read_thickness},
    {"pattern", read_pattern},
    {"gradient", read_gradient},
    {"noise", read_noise},
    {"clear", read_clear},
    {"pixel", read_pixel},
    {"px", read_pixel},
    {"line", read_line},
    {"poly", read_poly},
    {"rect", read_shape<RectOp, false>},
    {"fillrect", read_shape<RectOp, true>},
    {"ellipse", read_shape<EllipseOp, false>},
    {"fillellipse", read_shape<EllipseOp, true>},
    {"flood", read_flood},
    {"fill", read_flood},
    {"mirror", read_mirror},
    {"copy", read_copy},
    {"group", read_group},
    {"}", read_end},
    {"end", read_end},
    {"place", read_place},
    {"region", read_region},
    {"run", read_run},
    {"sdf", read_sdf},
};

}  // namespace

Result<Op> parse_op(optext::Words words) {
  // Guards the front() calls below.
  if (words.empty()) return optext::fail("empty line");
  const Keyword* const keyword = std::ranges::find(keywords, words.front(), &Keyword::word);
  if (keyword == std::end(keywords)) return optext::fail("unknown op \"{}\"", words.front());
  Args args(words);
  Op op = keyword->read(args);
  // Catches "clear 3", for example, whose reader never looks at its arguments.
  if (const auto extra = args.next()) args.fail("{}: unexpected \"{}\"", args.keyword(), *extra);
  return args.result(std::move(op));
}

}  // namespace pxops
