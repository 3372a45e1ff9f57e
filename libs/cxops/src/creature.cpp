/*
 * Builds a creature from its text, one op line at a time, and makes its skinned triangles.
 * `build_str` hands each line to `run_line`, which substitutes the parameter values and picks the
 * op; the ops change one shared `CreatureBuilder`, which `finish` consumes at the end. Order
 * matters, as a line sees only the bones, profiles, parts and current material that earlier lines
 * left. A failed line is reported and the loop goes on, so one build can report several problems.
 */
#include <cxops/creature.h>

#include "geometry_ops.h"

namespace cxops {
namespace {

using mxops::Float3;

Result<void> run_bone(Arguments& args, CreatureBuilder& builder) {
  Skeleton& skeleton = builder.skeleton;
  Bone bone{.name = std::string(args.word("a name"))};
  args.require(!skeleton.find(bone.name), "there is already a bone named \"{}\"", bone.name);
  if (args.has_positional()) bone.parent = args.bone();

  std::optional<Float3> from, to, front;
  while (const auto option = args.next()) {
    if (option == "from") {
      from = args.vector("from X Y Z");
    } else if (option == "to") {
      to = args.vector("to X Y Z");
    } else if (option == "front") {
      front = args.vector("front X Y Z");
    } else {
      args.refuse_option(*option);
    }
  }
  // Reading errors end the op here, so the checks below work on values that were read without a
  // failure.
  OPTEXT_CHECK(args.status());

  if (!from && !bone.parent) return fail("a bone without a parent needs from X Y Z");
  if (!to) return fail("bone needs to X Y Z");
  // Without `from` the bone starts at its parent's tail. The check above guarantees that there is
  // a parent to dereference.
  bone.head = from ? *from : skeleton[*bone.parent].tail;
  bone.tail = *to;
  if (bone.head == bone.tail) return fail("a bone needs some length");
  if (front) bone.front = mxops::normalised(*front);
  if (bone.front == Float3{}) return fail("front needs a direction");
  // `Skeleton::add` does not test for room or for a repeated name, so both are settled before it
  // is called.
  OPTEXT_CHECK(builder.check_room({.bones = 1}));
  skeleton.add(std::move(bone), front.has_value());
  return {};
}

Result<void> run_profile(Arguments& args, CreatureBuilder& builder) {
  const std::string name(args.word("a name"));
  std::vector<float> numbers;
  while (!args.done()) numbers.push_back(args.number("a corner"));
  // Six numbers make three corners; seven would leave an X without its Z.
  args.require(numbers.size() >= 6 && numbers.size() % 2 == 0,
               "a profile is three or more X Z pairs");
  OPTEXT_CHECK(args.status());

  Profile corners;
  for (std::size_t i = 0; i < numbers.size(); i += 2)
    corners.push_back({numbers[i], numbers[i + 1]});
  // Replaces an earlier profile of the same name. Chains above have been swept by now, so they
  // keep the old shape.
  builder.profiles[name] = std::move(corners);
  return {};
}

// Every op but `chain`, whose problems can lie on the lines of its block.
Result<void> run_plain_op(Arguments& args, const OpLine& op_line, CreatureBuilder& builder) {
  const std::string_view op = args.keyword();
  if (op == "bone") return run_bone(args, builder);
  if (op == "profile") return run_profile(args, builder);
  if (op == "attach") return run_attach(args, op_line.line, builder);
  if (op == "mirror") return builder.mirror();

  if (op == "cxop") {
    args.require(args.accept("1"), "this reads cxop 1");
  } else if (op == "texture") {
    const std::string_view path = args.word("a path");
    // Set only when the reading worked, so a bad line leaves the earlier texture in place.
    // `material` and `part` follow the same rule.
    if (!args.failed()) builder.creature.texture = path;
  } else if (op == "material") {
    const std::uint16_t material = args.material("a name");
    if (!args.failed()) builder.current_material = material;
  } else if (op == "part") {
    const std::string name(args.word("a name"));
    if (!args.failed()) builder.parts[name] = {op_line.line + 1, op_line.block_text};
  } else if (op != "mat" && op != "param") {
    args.fail("\"{}\" is not a creature op", op);
  }
  return args.status();
}

LineResult<void> run_line(const OpLine& op_line, CreatureBuilder& builder) {
  OPTEXT_TRY(const auto substituted,
             at_line(op_line.line, SubstitutedWords::of(op_line.words, builder.param_values)));
  Arguments args(substituted.words(), builder);
  // A chain's errors already carry a line, perhaps that of a ring, so they are passed on as they
  // are. Other ops get the line of the op.
  if (args.keyword() == "chain") return run_chain(args, op_line, builder);
  return at_line(op_line.line, run_plain_op(args, op_line, builder));
}

}  // namespace

Creature build_str(std::string_view text, ParamArguments values) {
  CreatureBuilder builder;
  for (const OpLine& op_line : read_creature_text(text, values, builder)) {
    if (auto ran = run_line(op_line, builder); !ran) {
      builder.report(ran.error().line, std::move(ran.error().message));
    }
  }
  return std::move(builder).finish();
}

SkinnedTriangles Creature::triangles(const mxops::Atlas* atlas) const {
  SkinnedTriangles result;
  result.tris = atlas
                    ? mxops::triangulate(mesh, materials, mxops::region_rects(*atlas, region_names))
                    : mxops::triangulate(mesh, materials);
  result.skin.reserve(result.tris.sources.size());
  // `sources` names the skin entry that each output vertex came from, so the new list runs
  // parallel to it: sources 4, 4, 7 give entry 4 twice and then entry 7.
  for (const std::uint32_t source : result.tris.sources) result.skin.push_back(skin[source]);
  return result;
}

}  // namespace cxops
