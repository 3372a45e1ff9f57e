// Shape lines and sweep blocks: checking their values, building them and adding them to the target.
#include <optext/numbers.h>

#include <optional>
#include <utility>

#include "interpreter/state.h"

namespace mxops {
namespace {

using optext::number_text;
using std::abs;

// The parser refuses the same arcs and holes, but the ops of a .mxob file do not pass through it.
Result<void> check_arc(Arc arc) {
  if (arc.from < arc.to && arc.to - arc.from <= Round::full_turn) return {};
  return fail("arc {} {}: the second angle must be past the first, at most 360 on",
              number_text(arc.from), number_text(arc.to));
}

Result<BuiltShape> make(const Box& op) {
  const Float3 size{abs(op.width), abs(op.height), abs(op.depth)};
  return op.tip != Tip{} ? tipped_box(size, op.tip) : rounded_box(size, op.chamfer, op.segments);
}

Result<BuiltShape> make(const Sphere& op) {
  const float across = 2.0f * abs(op.radius);
  return rounded_box({across, across, across}, abs(op.radius), op.segments);
}

Result<BuiltShape> make(const Cylinder& op) {
  OPTEXT_CHECK(check_arc(op.arc));
  if (op.hole < 0.0f || op.hole >= abs(op.radius)) {
    return fail("the hole ({}) must be from 0 to below the radius ({})", number_text(op.hole),
                number_text(op.radius));
  }
  if (op.hole > 0.0f && op.tip != Tip{})
    return fail("a pipe has no tip: leave out the hole or the tip");
  return cylinder(abs(op.radius), abs(op.height), op.segments, op.caps, op.arc, op.hole, op.tip);
}

Result<BuiltShape> make(const Cone& op) {
  OPTEXT_CHECK(check_arc(op.arc));
  return cone(abs(op.radius), abs(op.height), op.segments, op.caps != Caps::none, op.arc);
}

Result<BuiltShape> make(const Plane& op) {
  return plane_grid(abs(op.width), abs(op.depth), op.segments);
}

Result<BuiltShape> make(const Torus& op) {
  OPTEXT_CHECK(check_arc(op.arc));
  return torus(abs(op.radius), abs(op.tube), op.segments, op.sides, op.arc);
}

template <class Kind>
Axis axis_of(const Kind& kind) {
  if constexpr (requires { kind.axis; }) return kind.axis;
  return Axis::y;
}

// Both turns are proper rotations, so the faces still look outward.
Float3 laid_along(Axis axis, const Float3& p) {
  switch (axis) {
    case Axis::x: return {p[1], p[2], p[0]};
    case Axis::z: return {-p[0], p[2], p[1]};
    default: return p;
  }
}

void map_regions(BuiltShape& shape, const SideRegions& regions) {
  if (shape.face_sides.empty()) return uv::project(shape.mesh, Projection::box, Axis::y, regions);
  for (std::size_t face = 0; face < shape.face_sides.size(); ++face) {
    uv::assign_region(shape.mesh, shape.mesh.faces[face], shape.face_sides[face], regions);
  }
}

// The texture is mapped first, so that it does not depend on where the shape goes.
Result<void> finish_shape(BuildState& state, BuiltShape shape, Axis axis, const Float3& at,
                          std::optional<float> smooth, const std::optional<UvMap>& map) {
  if (map) {
    OPTEXT_TRY(const SideRegions regions, side_regions(state, *map));
    map_regions(shape, regions);
  } else {
    shape.mesh.uvs.clear();
  }
  for (Float3& position : shape.mesh.positions)
    position = positive_zeros(laid_along(axis, position) + at);
  for (Face& face : shape.mesh.faces) {
    face.angle = smooth.value_or(default_smooth_angle);
    face.material = state.material;
  }
  OPTEXT_CHECK(check_room(state, shape.mesh));
  state.target().append(shape.mesh);
  return {};
}

// A block may hold any number of rings. One that is far past the face limit is refused before it
// takes the memory; the slack is for the faces that welding may yet remove.
Result<void> check_worth_building(const BuildState& state, std::size_t rings,
                                  const SweepOutline& outline) {
  constexpr std::uint64_t slack = 4;
  const std::uint64_t edges = outline ? outline->segments : 4;
  return check_size(state, (rings - 1) * edges / slack, 0);
}

// The size of the shapes that are known before they are built, so that a line that has no room
// for one is refused without building it. A plane is never welded; a sphere loses no face to its
// weld unless its radius is so small that neighbouring points meet.
struct ShapeSize {
  std::uint64_t faces = 0;
  std::uint64_t corners = 0;
};

std::optional<ShapeSize> size_before(const Plane& op) {
  const std::uint64_t n = std::max(op.segments, 1u);
  return ShapeSize{n * n, 4 * n * n};
}

std::optional<ShapeSize> size_before(const Sphere& op) {
  if (!(abs(op.radius) >= 1e-20f)) return std::nullopt;
  const std::uint64_t n = std::max(op.segments, 1u);
  return ShapeSize{8 * n * n, 24 * n * n};
}

template <class Kind>
std::optional<ShapeSize> size_before(const Kind&) {
  return std::nullopt;
}

// Refuses as finish_shape would, with the same regions entered first.
Result<void> check_known_size(BuildState& state, const Shape& shape, const ShapeSize& size) {
  if (shape.uv) OPTEXT_CHECK(side_regions(state, *shape.uv));
  const Mesh& target = state.target();
  return check_size(state, target.faces.size() + size.faces, target.corners.size() + size.corners);
}

}  // namespace

Result<void> add_shape(BuildState& state, const Shape& shape) {
  return std::visit(
      [&](const auto& kind) -> Result<void> {
        if (const std::optional<ShapeSize> size = size_before(kind)) {
          OPTEXT_CHECK(check_known_size(state, shape, *size));
        }
        OPTEXT_TRY(BuiltShape built, make(kind));
        return finish_shape(state, std::move(built), axis_of(kind), shape.at, shape.smooth,
                            shape.uv);
      },
      shape.kind);
}

Result<void> close_sweep(BuildState& state) {
  OpenSweep block = *std::exchange(state.open_sweep, std::nullopt);
  const Lathe& op = block.op;
  if (block.rings.size() < 2) {
    return fail("a {} needs two rings at least (line {})", block.keyword(), block.line + 1);
  }
  OPTEXT_CHECK(check_arc(op.arc));
  const SweepOutline outline = op.loft ? rect_outline : SweepOutline(Round(op.segments, op.arc));
  OPTEXT_CHECK(check_worth_building(state, block.rings.size(), outline));
  return finish_shape(state, sweep_rings(Sweep::open(std::move(block.rings), op.caps), outline),
                      op.axis, op.at, op.smooth, op.uv);
}

}  // namespace mxops
