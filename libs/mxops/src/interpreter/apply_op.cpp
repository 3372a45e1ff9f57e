// One `apply` for each kind of op.
#include <limits>
#include <utility>

#include "interpreter/state.h"
#include "mesh/surface.h"

namespace mxops {
namespace {

Result<std::uint16_t> find_material(const BuildState& state, const std::string& name) {
  const auto found = state.material_index.find(name);
  // Lines are applied in order, so only a material declared above is found.
  if (found == state.material_index.end()) return fail("no material named \"{}\"", name);
  return found->second;
}

// Declarations.

Result<void> apply(BuildState&, const Mxop& op) {
  if (op.version == format_version) return {};
  return fail("this is MXOP version {}; this reader knows version {}", op.version, format_version);
}

Result<void> apply(BuildState& state, const ParamOp& op) {
  // One insert both tests and records the name.
  if (state.param_names.insert(op.name).second) return {};
  return fail("param \"{}\" is already declared", op.name);
}

Result<void> apply(BuildState& state, const Mat& op) {
  return push_material(state, {op.name, op.colour, op.rough, op.metal, op.cull});
}

Result<void> apply(BuildState& state, const UseMaterial& op) {
  // Applies to shapes added from here on; faces already in the target keep the material they have.
  OPTEXT_TRY(state.material, find_material(state, op.name));
  return {};
}

Result<void> apply(BuildState& state, const Texture& op) {
  if (state.build.texture) return fail("a model has one texture: this is its second texture line");
  state.build.texture = op.path;
  return {};
}

// Ops that change the target and are never refused.

void modify(Mesh& mesh, const Tint& op) { paint(mesh, op); }
void modify(Mesh& mesh, const Gradient& op) { paint(mesh, op); }
void modify(Mesh& mesh, const Facing& op) { paint(mesh, op); }
void modify(Mesh& mesh, const Noise& op) { displace(mesh, op); }
void modify(Mesh& mesh, const Jitter& op) { displace(mesh, op); }
void modify(Mesh& mesh, const Inflate& op) { displace(mesh, op); }
void modify(Mesh& mesh, const Taper& op) { mesh.taper(op.axis, op.from, op.to); }
void modify(Mesh& mesh, const Twist& op) { mesh.twist(op.axis, op.degrees); }
void modify(Mesh& mesh, const Bend& op) { mesh.bend(op.axis, op.degrees, op.toward); }

void modify(Mesh& mesh, const Smooth& op) {
  // Changes the faces present now; a shape added later sets its own angle in finish_shape.
  for (Face& face : mesh.faces) face.angle = op.angle;
}

void modify(Mesh& mesh, const Move& op) {
  for (Float3& position : mesh.positions) position = positive_zeros(position + op.by);
}

void modify(Mesh& mesh, const Rotate& op) {
  mesh.transform({.rotation = rotation_deg(op.degrees)});
}

void modify(Mesh& mesh, const Scale& op) {
  for (Float3& position : mesh.positions) position = positive_zeros(position * op.by);
  // A scale such as -1 1 1 turns the mesh inside out, so the faces are reversed to look outward
  // again. Two negative factors, as in -1 -1 1, amount to a half turn and need no reversal.
  if (mirrors(op.by)) mesh.reverse_all();
}

// Takes the ops that have a `modify` overload. An op with an `apply` of its own goes there
// instead, since overload resolution prefers a plain function to a template.
template <class Modifier>
Result<void> apply(BuildState& state, const Modifier& op) {
  modify(state.target(), op);
  return {};
}

Result<void> apply(BuildState& state, const Uv& op) {
  // Resolved first, so that a refused map leaves the texture coordinates as they were.
  OPTEXT_TRY(const SideRegions regions, side_regions(state, op.map));
  uv::project(state.target(), op.projection, op.axis, regions);
  return {};
}

// Ops that add faces.

Result<void> apply(BuildState& state, const Shape& op) { return add_shape(state, op); }

// The first level makes a quad of each corner, and each further level four of each quad.
std::uint64_t faces_after(const Mesh& mesh, std::uint32_t levels) {
  constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t faces = mesh.corners.size();
  // A cube of six quads has 24 corners, so it has 24 faces after one level, 96 after two and 384
  // after three. The count stops at the largest value, as wrapping round could bring a huge one
  // back below max_faces. The result means nothing for 0 levels.
  for (std::uint32_t level = 1; level < levels; ++level)
    faces = faces > most / 4 ? most : faces * 4;
  return faces;
}

Result<void> apply(BuildState& state, const Subdivide& op) {
  Mesh& mesh = state.target();
  const std::uint64_t faces = faces_after(mesh, op.levels);
  if (op.levels > 0 && faces > max_faces) {
    return fail("{} levels make {} faces, more than {}", op.levels, faces, max_faces);
  }
  // Every face is then a quad.
  if (op.levels > 0) OPTEXT_CHECK(check_groups_total(state, faces, 4 * faces));
  // Each level replaces the target, so the limits have to be checked before the first.
  for (std::uint32_t level = 0; level < op.levels; ++level) mesh = subdivide(mesh);
  return {};
}

Result<void> apply(BuildState& state, const Mirror& op) {
  Mesh& mesh = state.target();
  // The twin is as large as the mesh itself. Room is needed for all of it, because the weld that
  // may remove faces comes afterwards.
  OPTEXT_CHECK(check_room(state, mesh));
  Scale across;
  // A mirror is a scale by -1 along one axis, and going through `modify` also reverses the faces
  // of the twin.
  across.by[index_of(op.axis)] = -1.0f;
  Mesh twin = mesh;
  modify(twin, across);
  mesh.append(twin);
  // Joins the two halves where their points meet on the mirror plane.
  mesh.weld();
  return {};
}

Result<void> apply(BuildState& state, const Slice& op) {
  Mesh& mesh = state.target();
  // An upper limit, tested before any work: 10 faces in 4 pieces count as 40, even if most are not
  // cut. The product is 64 bits wide so that it cannot wrap.
  if (std::uint64_t{op.pieces} * mesh.faces.size() > max_faces) {
    return fail("{} slices could make more than {} faces", op.pieces, max_faces);
  }
  // Outside a group there is no groups total to check, so the target is sliced in place. Inside
  // one, a copy is sliced, and the target changes only once the total is accepted.
  if (!state.open_group)
    return mesh.slice(op.axis, op.pieces) ? Result<void>() : too_many_corners();
  // What a slice makes is known only once it is made.
  Mesh sliced = mesh;
  if (!sliced.slice(op.axis, op.pieces)) return too_many_corners();
  OPTEXT_CHECK(check_groups_total(state, sliced.faces.size(), sliced.corners.size()));
  mesh = std::move(sliced);
  return {};
}

// Each copy is the one before it transformed again, so rotations and scales compound.
Result<void> apply(BuildState& state, const Array& op) {
  Mesh& mesh = state.target();
  const std::uint64_t count = op.count;
  if (count * mesh.faces.size() > max_faces) {
    return fail("{} copies make more than {} faces", count, max_faces);
  }
  if (count * mesh.corners.size() > max_corners) return too_many_corners();
  OPTEXT_CHECK(check_groups_total(state, count * mesh.faces.size(), count * mesh.corners.size()));
  const Transform step{op.scale, rotation_deg(op.rotate), op.offset};
  Mesh copy = mesh;
  // The mesh itself is the first of `count`, so 0 and 1 both leave it as it is. With a count of 3
  // and an offset of 2 along x, the copies stand at 0, 2 and 4.
  for (std::uint64_t i = 1; i < count; ++i) {
    copy.transform(step);
    mesh.append(copy);
  }
  return {};
}

Result<const Mesh*> find_group(const BuildState& state, const std::string& name) {
  const auto found = state.group_index.find(name);
  // The pointer leads into the vector of groups and is good only until another group is added. The
  // index holds closed groups alone, which is why the open one is tested separately below.
  if (found != state.group_index.end()) return &state.build.groups[found->second].mesh;
  if (state.open_group && state.open_group->group.name == name) {
    return fail("group \"{}\" cannot place itself", name);
  }
  return fail("no group named \"{}\" above this line", name);
}

Result<void> apply(BuildState& state, const Place& op) {
  OPTEXT_TRY(const Mesh* group, find_group(state, op.name));
  std::map<std::uint16_t, std::uint16_t> swaps;
  for (const MaterialSwap& swap : op.swaps) {
    OPTEXT_TRY(const std::uint16_t from, find_material(state, swap.from));
    // If two swaps start from the same material, the later one wins.
    OPTEXT_TRY(swaps[from], find_material(state, swap.to));
  }
  OPTEXT_CHECK(check_room(state, *group));

  Mesh copy = *group;
  copy.transform({op.scale, rotation_deg(op.rotate), op.at});
  // Each face is looked up once, by the material it had in the group, so swapping a for b and b
  // for a exchanges them instead of chaining.
  for (Face& face : copy.faces) {
    if (const auto swap = swaps.find(face.material); swap != swaps.end())
      face.material = swap->second;
  }
  state.target().append(copy);
  return {};
}

// Blocks.

Result<void> apply(BuildState& state, const GroupOp& op) {
  if (state.open_group) return fail("groups do not nest: close the one before with }}");
  if (state.group_index.contains(op.name)) return fail("group \"{}\" is already defined", op.name);
  // Keeps the current material for close_group to restore. The name enters the index only at the
  // close, which is enough because groups do not nest.
  state.open_group = OpenGroup{{.name = op.name, .line = state.line}, state.material};
  return {};
}

Result<void> apply(BuildState& state, const Lathe& op) {
  // Nothing is built yet: the rings gather here, and close_sweep checks and builds the block at
  // its end.
  state.open_sweep = OpenSweep{op, state.line};
  return {};
}

Result<void> apply(BuildState& state, const Ring& op) {
  if (!state.open_sweep) return fail("a ring goes inside a lathe or loft block");
  // A loft's rings give whole widths, a lathe's radii.
  const float reach = state.open_sweep->op.loft ? 0.5f : 1.0f;
  // A ring without a depth is as deep as it is wide. With a size of 2, a loft ring stores 1 for
  // both and a lathe ring stores 2.
  state.open_sweep->rings.push_back({.size = std::abs(op.size) * reach,
                                     .depth = std::abs(op.depth.value_or(op.size)) * reach,
                                     .offset = op.offset,
                                     .tilt = op.tilt,
                                     .y = op.y,
                                     .twist = op.twist});
  return {};
}

Result<void> apply(BuildState& state, const End&) {
  // The sweep comes first because it is the inner block: it may stand in a group, but no group can
  // open inside it.
  if (state.open_sweep) return close_sweep(state);
  if (!state.open_group) return fail("}} without a group");
  close_group(state);
  return {};
}

}  // namespace

Result<void> push_material(BuildState& state, Material material) {
  std::vector<Material>& materials = state.build.materials;
  if (state.material_index.contains(material.name)) {
    return fail("material \"{}\" is already defined", material.name);
  }
  if (materials.size() >= max_materials) return fail("too many materials");
  // The size before push_back is the position of the new material. The name is copied here, before
  // the move below empties it.
  state.material_index.emplace(material.name, static_cast<std::uint16_t>(materials.size()));
  materials.push_back(std::move(material));
  return {};
}

void close_group(BuildState& state) {
  // A group must be open, as this is not tested here; End does so before calling.
  OpenGroup block = *std::exchange(state.open_group, std::nullopt);
  state.material = block.material;
  // Counted before the mesh is moved away. Later checks of the groups total depend on these sums.
  state.groups_held.faces += block.group.mesh.faces.size();
  state.groups_held.corners += block.group.mesh.corners.size();
  state.group_index[block.group.name] = state.build.groups.size();
  state.build.groups.push_back(std::move(block.group));
}

Result<void> apply_op(BuildState& state, const Op& op) {
  // Refused before dispatch, so no other op can change the state between the start of a sweep and
  // its end.
  if (state.open_sweep && !op.is<Ring>() && !op.is<End>()) {
    return fail("only ring lines go inside a {}: close it with }} first",
                state.open_sweep->keyword());
  }
  return std::visit([&](const auto& kind) { return mxops::apply(state, kind); }, op);
}

}  // namespace mxops
