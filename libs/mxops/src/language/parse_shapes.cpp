/*
 * Turns the words of a shape, lathe, loft, ring or `uv` line into an op. A shape's parser reads
 * its leading numbers into a kind and passes it to `parse_shape`, which reads the options in any
 * order and picks the `read_own_option` overload for that kind. Lathe and loft share
 * `parse_ring_block`, and both routes meet in `read_surface_options`. Rules that involve several
 * options, such as which parts a shape accepts, are checked after the options have been read.
 * `Arguments` carries the reading position, and parsing usually continues after a refusal.
 */
#include "language/parse_shapes.h"

#include <optext/numbers.h>
#include <optext/saturate.h>

#include <algorithm>
#include <cmath>

#include "language/limits.h"

namespace mxops {
namespace {

using optext::number_text;
using Parts = std::span<const UvPart>;

// The order of these lists is also the order in which `check_parts` names the parts in its error.
constexpr UvPart box_parts[] = {UvPart::top,  UvPart::bottom, UvPart::front, UvPart::back,
                                UvPart::left, UvPart::right,  UvPart::sides, UvPart::ends};
constexpr UvPart round_parts[] = {UvPart::top, UvPart::bottom, UvPart::ends, UvPart::sides,
                                  UvPart::cut};
// There is no `top`, as a cone has no cap there.
constexpr UvPart cone_parts[] = {UvPart::bottom, UvPart::ends, UvPart::sides, UvPart::cut};
constexpr Parts no_parts{};

std::optional<UvPart> find_part(std::string_view word) {
  return optext::find_choice<UvPart>(uv_part_words, word);
}

// A turn alone doesn't count, since it needs a region to act on.
bool names_a_region(const UvMap& map) { return map.region || !map.parts.empty(); }

std::uint8_t read_turn(Arguments& args) {
  const float degrees = args.number();
  if (std::fmod(degrees, 90.0f) != 0.0f) {
    args.refuse("turn is a multiple of 90, not {}", number_text(degrees));
  }
  // The result is a number of quarter turns from 0 to 3. The mask wraps both ways: 450 gives 5 and
  // then 1, and -90 gives -1 and then 3. `saturate` comes first because converting a float beyond
  // the range of `int` is undefined.
  return static_cast<std::uint8_t>(optext::saturate<int>(degrees / 90.0f) & 3);
}

bool read_map_option(Arguments& args, std::string_view given, UvMap& map) {
  if (const auto part = find_part(given)) {
    // A part's word is followed by the region it maps to. Repeated parts are appended, not merged.
    map.parts.push_back({*part, args.name()});
  } else if (given == "turn") {
    map.turn = read_turn(args);
  } else {
    return false;
  }
  return true;
}

void check_parts(Arguments& args, const std::optional<UvMap>& map, Parts accepted) {
  if (!map) return;
  // `read_map_option` takes any known part word without regard to the shape, so parts that don't
  // fit are found here. The first one is reported.
  const auto stray = std::ranges::find_if(map->parts, [&](const PartRegion& entry) {
    return std::ranges::find(accepted, entry.part) == accepted.end();
  });
  if (stray == map->parts.end()) return;
  if (accepted.empty()) return args.refuse("it maps into one region, so no {}", word(stray->part));

  std::vector<std::string_view> words;
  for (const UvPart part : accepted) words.push_back(word(part));
  args.refuse("{} is not one of its parts ({})", word(stray->part), optext::join(words, ", "));
}

// Reads the options that every shape, lathe and loft has into `op`, and hands the other words to
// `read_own`.
template <class Surface, class ReadOwn>
void read_surface_options(Arguments& args, Surface& op, ReadOwn read_own) {
  // The map is gathered apart from the op, so that `op.uv` stays unset unless a region was named.
  UvMap map;
  args.options([&](std::string_view given) {
    if (given == "at") {
      op.at = args.three_numbers();
    } else if (given == "smooth") {
      // A bare `smooth` means the largest angle. Looking for a number tells `smooth 30` from
      // `smooth segments 4`. `smooth` and `flat` write the same field, so the later one wins.
      op.smooth = args.number_follows() ? read_smooth_angle(args) : max_smooth_angle;
    } else if (given == "flat") {
      op.smooth = 0.0f;
    } else if (given == "uv") {
      map.region = args.name();
    } else {
      // The shape's own come first: on a torus `sides` is a count, not a part.
      return read_own(given) || read_map_option(args, given, map);
    }
    return true;
  });
  if (names_a_region(map)) {
    op.uv = std::move(map);
  } else if (map.turn != 0) {
    // The turn is compared after wrapping, so `turn 360` without a region is dropped without an
    // error.
    args.refuse("turn turns a texture: give it uv REGION");
  }
}

// Each of these reads its option into `kind` if `given` is that option's word.

bool read_segments(Arguments& args, std::string_view given, auto& kind, std::uint32_t least) {
  // The result says whether the word matched, not whether its value was accepted. Callers chain
  // these readers with `||`, and one that doesn't match must consume nothing.
  if (given == "segments") kind.segments = args.count(least);
  return given == "segments";
}

bool read_tip(Arguments& args, std::string_view given, auto& kind) {
  // The second number may be left out and is then 0. The braces ensure that the first is read
  // before the look ahead.
  if (given == "tip") kind.tip = {args.number(), args.number_follows() ? args.number() : 0.0f};
  return given == "tip";
}

bool read_caps(Arguments& args, std::string_view given, auto& kind) {
  if (given == "caps")
    kind.caps = args.choice<Caps>(caps_words, "caps is both, top, bottom or none");
  return given == "caps";
}

bool read_axis(Arguments& args, std::string_view given, auto& kind) {
  if (given == "axis") kind.axis = args.axis();
  return given == "axis";
}

Arc read_arc(Arguments& args) {
  const Arc arc{args.number(), args.number()};
  // An arc may cross 360: `270 450` is a half turn. `0 360` is the full circle and is allowed,
  // while `90 0` is refused.
  if (arc.from >= arc.to || arc.to - arc.from > 360.0f) {
    args.refuse("arc FROM TO, in degrees, TO past FROM and at most 360 on (not {} {})",
                number_text(arc.from), number_text(arc.to));
  }
  return arc;
}

// `segments`, `arc` or `axis`.
bool read_round(Arguments& args, std::string_view given, auto& kind) {
  if (given == "arc") kind.arc = read_arc(args);
  return given == "arc" || read_segments(args, given, kind, min_round_segments) ||
         read_axis(args, given, kind);
}

bool read_own_option(Arguments& args, std::string_view given, Box& box) {
  if (given != "chamfer") return read_segments(args, given, box, 1) || read_tip(args, given, box);
  // A negative chamfer becomes 0 instead of an error.
  box.chamfer = std::max(args.number(), 0.0f);
  return true;
}

bool read_own_option(Arguments& args, std::string_view given, Sphere& sphere) {
  return read_segments(args, given, sphere, 1);
}

bool read_own_option(Arguments& args, std::string_view given, Plane& plane) {
  return read_segments(args, given, plane, 1);
}

bool read_own_option(Arguments& args, std::string_view given, Cylinder& cylinder) {
  if (given != "hole") {
    return read_round(args, given, cylinder) || read_caps(args, given, cylinder) ||
           read_tip(args, given, cylinder);
  }
  cylinder.hole = args.number();
  // The radius may be negative, so its size is compared. For a radius of 0.5, a hole of 0.4 passes
  // and 0.5 doesn't, as no wall would be left.
  if (cylinder.hole < 0.0f || cylinder.hole >= std::fabs(cylinder.radius)) {
    args.refuse("the hole is a radius from 0 to below the cylinder's ({}), not {}",
                number_text(cylinder.radius), number_text(cylinder.hole));
  }
  return true;
}

bool read_own_option(Arguments& args, std::string_view given, Cone& cone) {
  if (!read_caps(args, given, cone)) return read_round(args, given, cone);
  if (cone.caps == Caps::top) args.refuse("its only cap is the base: caps both, bottom or none");
  // On a cone `bottom` and `both` mean the same, so they are stored as one value.
  if (cone.caps == Caps::bottom) cone.caps = Caps::both;
  return true;
}

bool read_own_option(Arguments& args, std::string_view given, Torus& torus) {
  if (given != "sides") return read_round(args, given, torus);
  torus.sides = args.count(min_round_segments);
  return true;
}

template <class Kind>
Op parse_shape(Arguments& args, Kind kind, Parts accepted) {
  Shape shape;
  read_surface_options(args, shape,
                       [&](std::string_view given) { return read_own_option(args, given, kind); });
  if constexpr (std::is_same_v<Kind, Cylinder>) {
    // This waits until the options are read, because the hole and the tip may come in either
    // order.
    if (kind.hole > 0.0f && kind.tip != Tip{}) {
      args.refuse("a pipe has no tip: leave out the hole or the tip");
    }
  }
  check_parts(args, shape.uv, accepted);
  // The options were written into `kind` through the lambda's reference, so the copy must come
  // after them.
  shape.kind = kind;
  return shape;
}

Op parse_ring_block(Arguments& args, bool loft) {
  Lathe op{.loft = loft};
  // The brace is taken before the options, which would otherwise meet it as an unknown word.
  args.accept_last("{");
  read_surface_options(args, op, [&](std::string_view given) {
    return read_caps(args, given, op) ||
           (loft ? read_axis(args, given, op) : read_round(args, given, op));
  });
  check_parts(args, op.uv, loft ? Parts(box_parts) : Parts(round_parts));
  return op;
}

bool is_region_word(std::string_view word) {
  // A region called `axis`, `turn` or like a part can't directly follow the projection: `uv box
  // brick` names a region for everything, but in `uv box top lid` the word `top` is left for the
  // options.
  return optext::is_name(word) && !find_part(word) && word != "axis" && word != "turn";
}

}  // namespace

// An angle out of range is clamped, not refused.
float read_smooth_angle(Arguments& args) { return clamp_smooth_angle(args.number()); }

Op parse_box(Arguments& args) {
  return parse_shape(args, Box{args.number(), args.number(), args.number()}, box_parts);
}

Op parse_sphere(Arguments& args) { return parse_shape(args, Sphere{args.number()}, box_parts); }

Op parse_cylinder(Arguments& args) {
  return parse_shape(args, Cylinder{args.number(), args.number()}, round_parts);
}

Op parse_cone(Arguments& args) {
  return parse_shape(args, Cone{args.number(), args.number()}, cone_parts);
}

Op parse_plane(Arguments& args) {
  return parse_shape(args, Plane{args.number(), args.number()}, no_parts);
}

Op parse_torus(Arguments& args) {
  return parse_shape(args, Torus{args.number(), args.number()}, no_parts);
}

Op parse_lathe(Arguments& args) { return parse_ring_block(args, false); }

Op parse_loft(Arguments& args) { return parse_ring_block(args, true); }

Op parse_ring(Arguments& args) {
  Ring ring{args.number(), args.number()};
  // The third number is optional, and without it `depth` keeps its default.
  if (args.number_follows()) ring.depth = args.number();
  args.options([&](std::string_view given) {
    if (given == "offset") {
      ring.offset = args.two_numbers();
    } else if (given == "tilt") {
      ring.tilt = args.two_numbers();
    } else if (given == "twist") {
      ring.twist = args.number();
    } else {
      return false;
    }
    return true;
  });
  return ring;
}

Op parse_uv(Arguments& args) {
  const std::string_view named = args.word();
  const auto projection = optext::find_choice<Projection>(projection_words, named);
  if (!projection) {
    args.refuse("box, cylinder or planar, not \"{}\" (a shape takes uv REGION as an option)",
                named);
    // The lines below need a projection to pick the default axis, so this refusal ends the parse.
    return {};
  }
  Uv uv{*projection, Uv::default_axis(*projection)};
  if (is_region_word(args.peek().value_or(""))) uv.map.region = args.name();
  args.options([&](std::string_view given) {
    return read_axis(args, given, uv) || read_map_option(args, given, uv.map);
  });

  if (std::ranges::count(uv.map.parts, UvPart::cut, &PartRegion::part) > 0) {
    args.refuse("cut is a shape's part (the faces that close its arc), not a projection's");
  }
  if (uv.projection == Projection::planar && !uv.map.parts.empty()) {
    args.fail("uv planar maps everything into one region: uv planar REGION");
  }
  if (!names_a_region(uv.map)) {
    args.refuse("name a region, for all of it or for a part (top, sides…)");
  }
  return uv;
}

}  // namespace mxops
