/*
 * Turns a chain's rings into a skinned, textured tube mesh. Sections, frames and weights are
 * worked out first, one entry a ring in ring order, and the tube then places vertices ring by ring
 * and joins neighbours with bands. Whether the bands face inward is measured before the caps go
 * on, while the flip comes after them, so that bands and caps turn together. Texture mapping comes
 * last and finds each face's ring through the list that the tube kept while adding faces.
 */
#include <mxops/normals.h>

#include <algorithm>
#include <cmath>

#include "chain.h"

namespace cxops {
namespace {

using namespace mxops::vector_operators;
using mxops::Float2;
using mxops::Float3;

// A ring's corners as (across, front). None for a ring that is a point.
using Section = std::vector<Float2>;

// Where a ring stands and how it is turned.
struct Frame {
  // A section corner (x, z) lands at centre + across * x + front * z. Across and front stay square
  // to each other through twist and tilt.
  Float3 centre;
  Float3 across;
  Float3 front;
};

// The chord between a ring's neighbours, so that a ring where the tube turns is mitred.
Float3 ring_run(Rings rings, std::size_t i, const Skeleton& skeleton) {
  // At either end the missing neighbour is the ring itself, so an end ring faces along its one
  // band.
  const Ring& previous = rings[i == 0 ? 0 : i - 1];
  const Ring& next = rings[std::min(i + 1, rings.size() - 1)];
  const Float3 run = mxops::normalised(next.centre(skeleton) - previous.centre(skeleton));
  // Neighbours at the same place leave no chord, and the direction of the ring's own bone stands
  // in.
  if (run != Float3{}) return run;
  const Bone& bone = skeleton[rings[i].bone];
  return mxops::normalised(bone.tail - bone.head);
}

// True when the two unit vectors are more than about 18 degrees from lying along one line, in
// either sense; nearer than that, a front squared to the run would be ill-defined.
bool crosses(const Float3& direction, const Float3& run) {
  return std::fabs(mxops::dot(direction, run)) < 0.95f;
}

// Takes away the part that lies along the run and brings the rest to unit length. A direction
// along the run leaves nothing, which next_front tests for.
Float3 square_to(const Float3& direction, const Float3& run) {
  return mxops::normalised(direction - run * mxops::dot(direction, run));
}

// The first ring has no earlier front to fall back on, so a world axis serves: +Y, or +Z when the
// run is itself nearly vertical. With |run[1]| at 0.95 or more, |run[2]| is at most about 0.31, so
// +Z is well clear of the run.
Float3 first_front(const Float3& wanted, const Float3& run) {
  if (crosses(wanted, run)) return square_to(wanted, run);
  return square_to(std::fabs(run[1]) < 0.95f ? Float3{0.0f, 1.0f, 0.0f} : Float3{0.0f, 0.0f, 1.0f},
                   run);
}

// A wanted front that nearly follows the run gives way to the previous ring's. If that one lies
// along the run too, it is returned as it was.
Float3 next_front(const Float3& wanted, const Float3& previous, const Float3& run) {
  const Float3 front = square_to(crosses(wanted, run) ? wanted : previous, run);
  return front == Float3{} ? previous : front;
}

// The sign that points the first ring's across to the creature's left, or at least not down.
float handedness(const Float3& across) {
  // Keeps rounding noise in x from deciding the sign of an upright across: (-0.0000001, 1, 0)
  // still gives 1.
  constexpr float tolerance = 0.000001f;
  const bool downward = std::fabs(across[0]) <= tolerance && across[1] < 0.0f;
  return across[0] < -tolerance || downward ? -1.0f : 1.0f;
}

// The front is carried from ring to ring before twist and tilt, which so never accumulate.
std::vector<Frame> ring_frames(Rings rings, const Skeleton& skeleton) {
  // Needs at least one ring, since the first one sets the front and the sign for the whole chain.
  const Float3 first_run = ring_run(rings, 0, skeleton);
  Float3 front = first_front(skeleton[rings[0].bone].front, first_run);
  // Settled once for all rings; a sign chosen ring by ring could swap left and right midway and
  // cross the bands over.
  const float sign = handedness(mxops::cross(first_run, front));

  std::vector<Frame> frames;
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const Ring& ring = rings[i];
    const Float3 run = ring_run(rings, i, skeleton);
    if (i > 0) {
      // A bone without a front of its own asks for the carried one, so the tube goes on without a
      // sudden turn at the joint.
      const Float3 wanted = skeleton.has_own_front(ring.bone) ? skeleton[ring.bone].front : front;
      front = next_front(wanted, front, run);
    }
    const Float3 across = mxops::cross(run, front) * sign;
    const mxops::SinCos twist = mxops::sin_cos_deg(ring.twist);
    const mxops::SinCos tilt = mxops::sin_cos_deg(ring.tilt);
    Frame& frame = frames.emplace_back();
    // Twist turns across toward front within the ring's plane: at 90 degrees across becomes the
    // old front, and front becomes the old across negated. Tilt then leans the twisted front
    // toward the run and leaves across alone.
    frame.across = across * twist.cos + front * twist.sin;
    frame.front = run * tilt.sin + (front * twist.cos - across * twist.sin) * tilt.cos;
    // The offset is measured along the turned axes, so this has to follow the two lines above.
    frame.centre =
        ring.centre(skeleton) + frame.across * ring.offset[0] + frame.front * ring.offset[1];
  }
  return frames;
}

Section scaled(Section section, const Float2& factors) {
  for (Float2& corner : section) corner = corner * factors;
  return section;
}

// Corner 0 lies half a step from the front toward -X; the farthest corners touch the size.
Section regular_section(std::size_t sides, const Float2& size) {
  // Both sizes must be zero for a point. With a single zero the ring stays a polygon, pressed
  // flat, and keeps its corner count.
  if (size == Float2{}) return {};
  const float step = 360.0f / static_cast<float>(sides);
  Section section;
  Float2 reach{};
  for (std::size_t k = 0; k < sides; ++k) {
    // With 4 sides the step is 90 degrees and corner 0 stands at 135, about (-0.707, 0.707). The
    // reach is then 0.707 on both axes, so size 4 by 8 puts that corner at (-2, 4). Fewer than 3
    // sides could leave a reach of about zero to divide by.
    const auto [sin, cos] = mxops::sin_cos_deg((static_cast<float>(k) + 0.5f) * step + 90.0f);
    section.push_back({cos, sin});
    reach = {std::fmax(reach[0], std::fabs(cos)), std::fmax(reach[1], std::fabs(sin))};
  }
  return scaled(std::move(section), {size[0] * 0.5f / reach[0], size[1] * 0.5f / reach[1]});
}

// The profile's extent becomes the size, about the ring's centre.
Section stretched_profile(const Profile& profile, const Float2& size) {
  Float2 factors{};
  for (std::size_t axis = 0; axis < 2; ++axis) {
    const auto [low, high] =
        std::ranges::minmax(profile, {}, [axis](const Float2& corner) { return corner[axis]; });
    // An axis without extent keeps the factor 0 instead of dividing by zero. A profile with z from
    // -3 to 1 and size 2 gets the factor 0.5, so z runs from -1.5 to 0.5: scaled, but not centred
    // anew.
    if (high[axis] > low[axis]) factors[axis] = size[axis] / (high[axis] - low[axis]);
  }
  return scaled(profile, factors);
}

LineResult<Section> own_section(const Ring& ring, std::size_t sides) {
  // A ring without a profile has to carry a size by the time it gets here.
  if (!ring.profile) return regular_section(sides, *ring.size);
  const auto& [name, profile] = *ring.profile;
  // Bands join corner k to corner k of the next ring, which needs equal counts.
  if (profile.size() != sides) {
    return fail_at(ring.line, "profile {} has {} corners and the chain {} sides", name,
                   profile.size(), sides);
  }
  return ring.size ? stretched_profile(profile, *ring.size) : profile;
}

// A point counts as corners at the centre, so between it and a polygon lies a smaller polygon.
Section blended_section(Section from, Section to, float fraction) {
  // The added corners are zero, that is, at the centre. Two points stay empty and so give a point
  // again.
  from.resize(std::max(from.size(), to.size()));
  to.resize(from.size());
  for (std::size_t k = 0; k < from.size(); ++k) from[k] = mxops::blend(from[k], to[k], fraction);
  return from;
}

LineResult<std::vector<Section>> ring_sections(Rings rings, std::size_t sides) {
  std::vector<Section> sections(rings.size());
  for (std::size_t i = 0; i < rings.size(); ++i) {
    if (rings[i].interpolation) continue;
    OPTEXT_TRY(Section section, own_section(rings[i], sides));
    sections[i] = scaled(std::move(section), {rings[i].scale, rings[i].scale});
  }
  // A second pass, because an interpolated ring may lean on a ring that comes after it. Its two
  // sources must be rings with sections of their own, which already include their scale here.
  for (std::size_t i = 0; i < rings.size(); ++i) {
    if (!rings[i].interpolation) continue;
    const auto [from, to, fraction] = *rings[i].interpolation;
    sections[i] = scaled(blended_section(sections[from], sections[to], fraction),
                         {rings[i].scale, rings[i].scale});
  }
  return sections;
}

// The vertices of one ring: a single one for a point.
using Loop = std::vector<std::uint32_t>;

// A chain's mesh as it grows, with the ring that each face starts from.
struct Tube {
  // The skin has one entry for each mesh position, the loops one for each ring, and face_rings one
  // for each face. Vertices and faces therefore go in through the methods below.
  Piece piece;
  std::vector<Loop> loops;
  std::vector<std::size_t> face_rings;

  void add_ring(const Frame& frame, const Section& section, const SkinWeights& weights) {
    Loop& loop = loops.emplace_back();
    const auto add = [&](const Float3& position) {
      loop.push_back(piece.mesh.add_position(mxops::positive_zeros(position)));
      piece.skin.push_back(weights);
    };
    if (section.empty()) add(frame.centre);
    for (const auto& [x, z] : section) add((frame.across * x + frame.front * z) + frame.centre);
  }

  void add_face(std::span<const std::uint32_t> corners, mxops::FaceStyle style, std::size_t ring) {
    piece.mesh.add_face(corners, style);
    face_rings.push_back(ring);
  }

  // Joins a ring to the next.
  void add_band(std::size_t ring, mxops::FaceStyle style) {
    // Both rings must have been added. Two polygons have equal counts, so the sole mixed case is a
    // point against a polygon, where the quad becomes a triangle with the same winding.
    const Loop& a = loops[ring];
    const Loop& b = loops[ring + 1];
    const std::size_t count = std::max(a.size(), b.size());
    if (count == 1) return;
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t next = (k + 1) % count;
      if (a.size() == 1) {
        add_face(std::array{a[0], b[next], b[k]}, style, ring);
      } else if (b.size() == 1) {
        add_face(std::array{a[k], a[next], b[0]}, style, ring);
      } else {
        add_face(std::array{a[k], a[next], b[next], b[k]}, style, ring);
      }
    }
  }

  void add_cap(std::size_t ring, std::uint16_t material) {
    // A copy, since the bands' loop must keep its order. A band runs along its first ring from
    // corner k to the next and along its second ring backward, so the cap on ring 0 is reversed
    // and the last one is not. A point gets no cap.
    Loop loop = loops[ring];
    if (ring == 0) std::ranges::reverse(loop);
    if (loop.size() > 1) add_face(loop, {.angle = 0.0f, .material = material}, ring);
  }
};

// Whether the bands, summed by area, face the tube's own axis. Asked before there are caps.
bool faces_inward(const Tube& tube, std::span<const Frame> frames) {
  const mxops::Mesh& mesh = tube.piece.mesh;
  float outward = 0.0f;
  for (std::size_t i = 0; i < mesh.faces.size(); ++i) {
    const mxops::Face& face = mesh.faces[i];
    Float3 sum{};
    for (const std::uint32_t point : mesh.corners_of(face)) sum += mesh.positions[point];
    const std::size_t ring = tube.face_rings[i];
    // Reads the ring after the face's own, which a cap on the last ring would not have.
    const Float3 axis = (frames[ring].centre + frames[ring + 1].centre) / 2.0f;
    outward +=
        mxops::dot(mxops::face_normal(mesh, face), sum / static_cast<float>(face.count) - axis);
  }
  // A tube without faces sums to zero and counts as facing outward.
  return outward < 0.0f;
}

// A ring's `uv` holds from that ring on.
void map_texture(Tube& tube, const ChainOptions& options, Rings rings, const Float3& run) {
  std::vector<std::optional<ChainUv>> ring_uvs;
  std::optional<ChainUv> in_force = options.uv;
  for (const Ring& ring : rings) {
    if (ring.uv) in_force = ring.uv;
    ring_uvs.push_back(in_force);
  }
  // Once set, the mapping in force never goes back to none, so an empty one here means that
  // neither the chain nor a ring named any.
  if (!in_force) return;

  std::vector<std::optional<ChainUv>> face_uvs;
  // A face follows the ring it starts from, and the end cap therefore follows the last ring. Faces
  // before the first `uv` stay without one.
  for (const std::size_t ring : tube.face_rings) face_uvs.push_back(ring_uvs[ring]);
  map_chain_uv(tube.piece.mesh, face_uvs, {run[0], run[1]}, options.relax);
}

}  // namespace

LineResult<Piece> sweep_chain(const ChainOptions& options, Rings rings, const Skeleton& skeleton) {
  // Comes first because it can fail, and then no mesh has been begun.
  OPTEXT_TRY(const std::vector<Section> sections, ring_sections(rings, options.sides));
  const std::vector<Frame> frames = ring_frames(rings, skeleton);
  const std::vector<SkinWeights> weights = ring_weights(rings, options.soft);

  Tube tube;
  for (std::size_t i = 0; i < rings.size(); ++i) tube.add_ring(frames[i], sections[i], weights[i]);
  for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
    tube.add_band(i, {.angle = options.face_angle, .material = options.material});
  }
  // Across keeps pointing left whichever way the chain is listed, so listing the rings from the
  // other end reverses the winding. This test finds that out.
  const bool inside_out = faces_inward(tube, frames);
  if (options.cap_start) tube.add_cap(0, options.material);
  if (options.cap_end) tube.add_cap(rings.size() - 1, options.material);
  if (inside_out) tube.piece.mesh.reverse_all();

  map_texture(tube, options, rings, frames.back().centre - frames.front().centre);
  // A member of a local is not moved on return by itself, so without the move the whole mesh would
  // be copied.
  return std::move(tube.piece);
}

}  // namespace cxops
