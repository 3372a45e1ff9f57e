// The keyword table, and the parsers of the ops that are not surfaces.
#include <mxops/document.h>
#include <optext/numbers.h>

#include <algorithm>
#include <cmath>

#include "language/arguments.h"
#include "language/limits.h"
#include "language/parse_shapes.h"

namespace mxops {
namespace {

using optext::number_text;

// How far a default may lie from a whole number of steps, in steps.
constexpr float step_tolerance = 0.001f;

// MIN is read before MAX, since a braced list is evaluated left to right. A reversed pair needs no
// check of its own: no default lies both at or above 10 and at or below 0, so `10 0` is refused
// whatever the default is.
ParamRange read_param_range(Arguments& args, float value) {
  const ParamRange range{args.number(), args.number()};
  if (value < range.min || value > range.max) {
    args.refuse("MIN MAX with the default between them, not {} in {}–{}", number_text(value),
                number_text(range.min), number_text(range.max));
  }
  return range;
}

float read_param_step(Arguments& args, float value, float min) {
  const float step = args.number();
  if (step <= 0.0f) {
    // Zero and negative steps are caught before the division below.
    args.refuse("a STEP above 0, not {}", number_text(step));
  } else if (const float steps = (value - min) / step;
             !(std::fabs(steps - std::round(steps)) <= step_tolerance)) {
    // Steps are counted from MIN, not from 0. With MIN 0 and STEP 0.1, a default of 0.3 is about 3
    // steps and passes, while 0.25 is 2.5 steps and is refused. The test is written as a negated
    // `<=` so that a NaN, as from an overflowing quotient, is refused too.
    args.refuse("the default {} is not {} plus whole steps of {}", number_text(value),
                number_text(min), number_text(step));
  }
  return step;
}

Op parse_param(Arguments& args) {
  ParamOp op{args.name(), args.number()};
  if (!args.done()) op.range = read_param_range(args, op.default_value);
  // Words left here mean that words were also left one line above, so `range` has been set by the
  // time it is dereferenced. A step therefore can't be given without a range.
  if (!args.done()) op.step = read_param_step(args, op.default_value, op.range->min);
  return op;
}

Op parse_mat(Arguments& args) {
  Mat op{args.name(), args.colour()};
  args.options([&](std::string_view given) {
    if (given == "rough") {
      op.rough = clamp_fraction(args.number());
    } else if (given == "metal") {
      op.metal = clamp_fraction(args.number());
    } else if (given == "cull") {
      op.cull = args.choice<Cull>(cull_words, "cull is back, front or none");
    } else {
      return false;
    }
    return true;
  });
  return op;
}

Float3 read_direction(Arguments& args) {
  const auto [x, y, z] = args.three_numbers();
  // The squared length is tested, so a vector so short that its squares underflow to 0 is refused
  // like a true zero.
  if (x * x + y * y + z * z <= 0.0f) args.refuse("the direction is zero");
  return {x, y, z};
}

Op parse_gradient(Arguments& args) {
  Gradient op;
  // The word is peeked at, not taken, because whichever branch follows has to read it again: as an
  // axis name, or as the first of three numbers.
  if (optext::find_choice<Axis>(axis_words, args.peek().value_or(""))) {
    op.direction = args.axis();
  } else {
    op.direction = read_direction(args);
  }
  op.from = args.colour();
  op.to = args.colour();
  args.only_option("from", [&] {
    const float from = args.number();
    if (args.word() != "to") args.refuse("from F to T");
    op.range = {from, args.number()};
  });
  return op;
}

Op parse_facing(Arguments& args) {
  Facing op{read_direction(args), args.colour()};
  // The second colour is optional and is known by its `#`. Any other word stays in place for the
  // `falloff` option.
  if (args.peek().value_or("").starts_with('#')) op.away = args.colour();
  args.only_option("falloff", [&] { op.falloff = clamp_falloff(args.number()); });
  return op;
}

Op parse_smooth(Arguments& args) {
  return args.done() ? Smooth{} : Smooth{read_smooth_angle(args)};
}

Op parse_subdivide(Arguments& args) { return args.done() ? Subdivide{} : Subdivide{args.count()}; }

Op parse_noise(Arguments& args) {
  Noise op{args.number(), args.number()};
  // `displace` divides by the scale to get its frequency, so 0 must not get that far.
  if (op.scale <= 0.0f) args.refuse("the scale (the size of a bump) must be above 0");
  args.options([&](std::string_view given) {
    if (given == "seed") {
      op.seed = args.whole_number();
    } else if (given == "octaves") {
      // More octaves than the limit are lowered to it without an error.
      op.octaves = std::min(args.count(1), max_octaves);
    } else {
      return false;
    }
    return true;
  });
  return op;
}

Op parse_jitter(Arguments& args) {
  Jitter op{args.number()};
  args.only_option("seed", [&] { op.seed = args.whole_number(); });
  return op;
}

Op parse_scale(Arguments& args) {
  const float x = args.number();
  // `scale 2` gives 2, 2, 2 and `scale 2 1 3` is taken as written. Once a second word exists, two
  // more numbers are read, so `scale 2 1` falls one short.
  return Scale{args.done() ? Float3{x, x, x} : Float3{x, args.number(), args.number()}};
}

Op parse_mirror(Arguments& args) {
  const std::string_view given = args.word();
  const auto axis = optext::find_choice<Axis>(axis_words, given);
  if (!axis) args.fail("mirror takes x, y or z, not \"{}\"", given);
  // Parsing goes on after a failure, so the op still needs an axis. The x is a filler for that
  // case.
  return Mirror{axis.value_or(Axis::x)};
}

Op parse_slice(Arguments& args) {
  const Slice op{args.axis(), args.count()};
  if (op.pieces == 0) args.refuse("into 1 piece at least");
  return op;
}

Op parse_bend(Arguments& args) {
  Bend op{args.axis(), args.number()};
  // The default depends on the axis just read, and has to be set before the option that may
  // replace it. The check comes last so that it sees the final value.
  op.toward = Bend::default_toward(op.axis);
  args.only_option("toward", [&] { op.toward = args.axis(); });
  if (op.toward == op.axis) args.refuse("it curves toward another axis than {}", word(op.axis));
  return op;
}

// The `rotate` and `scale` options of `array` and `place`.
bool read_transform_option(Arguments& args, std::string_view given, auto& op) {
  if (given == "rotate") {
    op.rotate = args.three_numbers();
  } else if (given == "scale") {
    const float x = args.number();
    // Other options may follow, so the test is for a number and not for the end of the line as in
    // `parse_scale`: in `scale 2 rotate 0 90 0` the scale is 2 on the three axes.
    op.scale = args.number_follows() ? Float3{x, args.number(), args.number()} : Float3{x, x, x};
  } else {
    return false;
  }
  return true;
}

Op parse_array(Arguments& args) {
  Array op{args.count()};
  // The count includes the shape itself, so 1 adds no copy.
  if (op.count == 0) args.refuse("1 copy at least (the shape itself)");
  if (args.number_follows()) op.offset = args.three_numbers();
  args.options([&](std::string_view given) { return read_transform_option(args, given, op); });
  return op;
}

Op parse_group(Arguments& args) {
  GroupOp op{args.name()};
  args.accept("{");
  return op;
}

MaterialSwap read_swap(Arguments& args, std::string_view given) {
  // `red>blue` splits at index 3 into `red` and `blue`. Without a `>`, the whole word becomes FROM
  // and TO is left empty. The names are returned as strings of their own, not as views into the
  // line.
  const std::size_t mark = given.find('>');
  const std::string_view from = given.substr(0, mark);
  const std::string_view to = mark == given.npos ? "" : given.substr(mark + 1);
  if (!optext::is_name(from) || !optext::is_name(to)) {
    args.refuse("\"{}\" is not rotate, scale or a FROM>TO material swap", given);
  }
  return {std::string(from), std::string(to)};
}

Op parse_place(Arguments& args) {
  Place op{args.name()};
  if (args.number_follows()) op.at = args.three_numbers();
  // This loop takes the words itself instead of using `options`, because a swap has no fixed word
  // to match: whatever isn't `rotate` or `scale` is tried as a swap. Swaps are kept in the order
  // written.
  while (const auto given = args.next()) {
    if (!read_transform_option(args, *given, op)) op.swaps.push_back(read_swap(args, *given));
  }
  return op;
}

struct Keyword {
  std::string_view word;
  Op (*parse)(Arguments&);
};

// The table is searched from the top and the first match wins, so a repeated word lower down would
// never be reached. Several words may share a result: `cube` is parsed as `box`, `flat` is a
// smooth angle of 0, and `}` and `end` both close a block.
constexpr Keyword keywords[] = {
    {"mxop", [](Arguments& args) -> Op { return Mxop{args.count()}; }},
    {"param", parse_param},
    {"mat", parse_mat},
    {"tint", [](Arguments& args) -> Op { return Tint{args.colour()}; }},
    {"gradient", parse_gradient},
    {"facing", parse_facing},
    {"material", [](Arguments& args) -> Op { return UseMaterial{args.name()}; }},
    {"smooth", parse_smooth},
    {"flat", [](Arguments&) -> Op { return Smooth{0.0f}; }},
    {"box", parse_box},
    {"cube", parse_box},
    {"sphere", parse_sphere},
    {"cylinder", parse_cylinder},
    {"cone", parse_cone},
    {"plane", parse_plane},
    {"torus", parse_torus},
    {"texture", [](Arguments& args) -> Op { return Texture{std::string(args.word())}; }},
    {"uv", parse_uv},
    {"subdivide", parse_subdivide},
    {"noise", parse_noise},
    {"jitter", parse_jitter},
    {"move", [](Arguments& args) -> Op { return Move{args.three_numbers()}; }},
    {"rotate", [](Arguments& args) -> Op { return Rotate{args.three_numbers()}; }},
    {"scale", parse_scale},
    {"mirror", parse_mirror},
    {"slice", parse_slice},
    {"taper",
     [](Arguments& args) -> Op {
       return Taper{args.axis(), args.number(), args.number()};
     }},
    {"twist",
     [](Arguments& args) -> Op {
       return Twist{args.axis(), args.number()};
     }},
    {"bend", parse_bend},
    {"array", parse_array},
    {"inflate", [](Arguments& args) -> Op { return Inflate{args.number()}; }},
    {"group", parse_group},
    {"}", [](Arguments&) -> Op { return End{}; }},
    {"end", [](Arguments&) -> Op { return End{}; }},
    {"place", parse_place},
    {"lathe", parse_lathe},
    {"loft", parse_loft},
    {"ring", parse_ring},
};

}  // namespace

// The emptiness check must come first, because `front` has no meaning on an empty list.
optext::Result<Op> parse_op(optext::Words words) {
  if (words.empty()) return optext::fail("empty line");
  const Keyword* keyword = std::ranges::find(keywords, words.front(), &Keyword::word);
  if (keyword == std::end(keywords)) return optext::fail("unknown op \"{}\"", words.front());

  Arguments args(words);
  Op op = keyword->parse(args);
  // Words that the parser left behind are refused here, so parsers without options needn't look
  // for them: `inflate 0.1 0.2` stops at `0.2`.
  if (const auto extra = args.peek()) args.refuse("unexpected \"{}\"", *extra);
  return args.result(std::move(op));
}

}  // namespace mxops
