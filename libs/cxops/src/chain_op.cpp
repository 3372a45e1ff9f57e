/*
 * Turns a chain line and the ring lines of its block into a skinned tube on the creature being
 * built. `run_chain` reads the options, then each ring, expands the supports, sweeps the rings and
 * appends the piece only after the builder has said there is room. The small readers note bad
 * input in `Arguments` and carry on with whatever value they have; the note becomes an error when
 * the options or the ring are returned. Each error carries the line it belongs to, the chain's own
 * or that of a ring.
 */
#include <cmath>

#include "geometry_ops.h"

namespace cxops {
namespace {

void read_caps(Arguments& args, ChainOptions& options) {
  const std::string_view caps = args.word("both, start, end or none");
  options.cap_start = caps == "both" || caps == "start";
  options.cap_end = caps == "both" || caps == "end";
  // Both flags stay false for `none` and for an unknown word alike, so only the word itself tells
  // the two apart.
  args.require(options.cap_start || options.cap_end || caps == "none",
               "caps is both, start, end or none, not \"{}\"", caps);
}

std::size_t read_sides(Arguments& args) {
  const float sides = args.number("a count");
  // The comparison with the floor refuses fractions: 6.5 floors to 6 and fails.
  args.require(sides >= 3.0f && sides <= 32.0f && std::floor(sides) == sides,
               "sides is a whole 3 to 32");
  // After a failure the number may be negative or huge, and casting such a float to an unsigned
  // integer is undefined, so 0 stands in for it.
  return args.failed() ? 0 : static_cast<std::size_t>(sides);
}

Result<ChainOptions> read_chain_options(Arguments& args, std::uint16_t material) {
  ChainOptions options{.material = material};
  while (const auto option = args.next()) {
    if (option == "uv") {
      options.uv = args.uv();
    } else if (option == "caps") {
      read_caps(args, options);
    } else if (option == "flat") {
      options.face_angle = 0.0f;
    } else if (option == "smooth") {
      // `flat` and `smooth` set the same angle, so the later of the two on a line wins. Without a
      // number `smooth` means 180.
      options.face_angle = args.optional_number().value_or(180.0f);
    } else if (option == "soft") {
      options.soft = true;
    } else if (option == "sides") {
      options.sides = read_sides(args);
    } else if (option == "relax") {
      options.relax = mxops::clamp_unit(args.number("0 to 1"));
    } else if (option == "material") {
      options.material = args.material("a material");
    } else {
      args.refuse_option(*option);
    }
  }
  return args.result(options);
}

BoneWeight read_with(Arguments& args) {
  // Braces evaluate their items from left to right, so the bone is taken from the line before the
  // weight. Parentheses would not promise that order.
  const BoneWeight with{args.bone(), args.number("a weight")};
  args.require(with.weight >= 0.0f && with.weight <= 1.0f, "a weight is 0 to 1");
  return with;
}

Support read_support(Arguments& args) {
  const Support support{args.number("a distance"), args.optional_number().value_or(1.0f),
                        args.accept("soft")};
  args.require(support.distance > 0.0f && support.scale > 0.0f,
               "support takes a distance and a scale above 0");
  return support;
}

const ByName<Profile>::value_type* read_profile(Arguments& args, const ByName<Profile>& profiles) {
  const std::string_view name = args.word("a profile");
  const auto found = profiles.find(name);
  args.require(found != profiles.end(), "there is no profile named \"{}\" above", name);
  // The ring keeps a pointer to the map's entry rather than a copy, so the entry must outlive the
  // ring. An unknown name gives null along with the error.
  return found == profiles.end() ? nullptr : &*found;
}

Result<Ring> read_ring(const OpLine& op_line, CreatureBuilder& builder) {
  OPTEXT_TRY(const auto substituted, SubstitutedWords::of(op_line.words, builder.param_values));
  Arguments args(substituted.words(), builder);
  args.require(args.keyword() == "ring", "a chain holds ring lines, not \"{}\"", args.keyword());

  Ring ring{
      .line = op_line.line, .bone = args.bone(), .t = args.number("its place along the bone")};
  // One number serves both axes: 0.2 alone gives {0.2, 0.2}, while 0.2 0.3 gives {0.2, 0.3}.
  if (const auto width = args.optional_number())
    ring.size = {*width, args.optional_number().value_or(*width)};
  while (const auto option = args.next()) {
    if (option == "uv") {
      ring.uv = args.uv();
    } else if (option == "tilt") {
      ring.tilt = args.number("degrees");
    } else if (option == "twist") {
      ring.twist = args.number("degrees");
    } else if (option == "offset") {
      ring.offset = {args.number("offset X Z"), args.number("offset X Z")};
    } else if (option == "with") {
      ring.with = read_with(args);
    } else if (option == "profile") {
      ring.profile = read_profile(args, builder.profiles);
    } else if (option == "support") {
      ring.support = read_support(args);
    } else {
      args.refuse_option(*option);
    }
  }
  // Tested after the options because a profile arrives as one of them. A ring may have both.
  args.require(ring.size || ring.profile, "a ring needs a size or a profile");
  return args.result(ring);
}

}  // namespace

LineResult<void> run_chain(Arguments& args, const OpLine& op_line, CreatureBuilder& builder) {
  const std::size_t line = op_line.line;
  OPTEXT_TRY(const ChainOptions options,
             at_line(line, read_chain_options(args, builder.current_material)));
  std::vector<Ring> written;
  for (const OpLine& ring_line : op_line.block) {
    // The first bad ring ends the whole chain, before anything has been added to the builder.
    OPTEXT_TRY(written.emplace_back(), at_line(ring_line.line, read_ring(ring_line, builder)));
  }
  OPTEXT_TRY(const std::vector<Ring> rings, expand_supports(written, builder.skeleton));
  // Counted after the supports are expanded, so a single ring with a support at the head of a bone
  // with a parent passes as three.
  if (rings.size() < 2) return fail_at(line, "a chain needs two rings or more");

  OPTEXT_TRY(Piece piece, sweep_chain(options, rings, builder.skeleton));
  if (piece.mesh.faces.empty()) return fail_at(line, "the chain made no faces");
  Growth growth;
  growth.count(piece.mesh);
  // The room is checked while the piece is still separate, so a chain that does not fit leaves the
  // mesh as it was.
  OPTEXT_CHECK(at_line(line, builder.check_room(growth)));
  builder.append_piece(std::move(piece));
  return {};
}

}  // namespace cxops
