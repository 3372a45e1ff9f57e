/*
 * Turns a stack of rings into a mesh by joining neighbouring rings with bands of faces.
 * sweep_rings hands the sweep to a Sweeper, which lays down the vertices first and then refers to
 * them by computed index as it adds bands, caps and cut sides. The bands and caps are wound to
 * agree with each other, so one look at the enclosed volume can settle whether the whole mesh must
 * be turned. Welding comes last, because the computed indices hold only until vertices are merged.
 */
#include "shapes/sweep.h"

#include "shapes/cut_sides.h"

namespace mxops {
namespace {

// A wider cap is concave, and a fan from its rim would cover the missing wedge.
constexpr float widest_convex_span = 180.0f;

// Becomes one face of each band.
struct OutlineEdge {
  std::uint32_t from;
  std::uint32_t to;
  float from_u;
  float to_u;
  Side side;
};

struct Outline {
  std::vector<Float2> directions;  // of the corners: x, z
  std::vector<OutlineEdge> edges;
};

// The rectangle's corners are at 1 and -1, so a ring's size and depth are half its extent along X
// and Z. Edge 0 to 1 keeps x at 1 and is therefore the right side.
Outline outline_of(const SweepOutline& round) {
  if (!round) {
    return {{{1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}},
            {{0, 1, 1.0f, 0.0f, Side::right},
             {1, 2, 1.0f, 0.0f, Side::front},
             {2, 3, 1.0f, 0.0f, Side::left},
             {3, 0, 1.0f, 0.0f, Side::back}}};
  }
  Outline outline;
  for (std::uint32_t i = 0; i < round->corner_count(); ++i) {
    const auto [sin, cos] = round->direction(i);
    outline.directions.push_back({cos, sin});
  }
  for (std::uint32_t i = 0; i < round->segments; ++i) {
    // On a full turn the last edge goes back to corner 0 but ends at u 0, where the first edge
    // starts at 1: with 4 segments it is corner 3 to 0, u 0.25 to 0. A partial arc has one corner
    // more, so there the remainder changes nothing.
    outline.edges.push_back(
        {i, (i + 1) % round->corner_count(), round->u(i), round->u(i + 1), Side::around});
  }
  return outline;
}

void add_ring_corners(Mesh& mesh, const SweepRing& ring, std::span<const Float2> directions) {
  const auto [st, ct] = sin_cos_deg(ring.twist);
  const auto [sx, cx] = sin_cos_deg(ring.tilt[0]);
  const auto [sz, cz] = sin_cos_deg(ring.tilt[1]);
  for (const Float2& direction : directions) {
    Float3 p{ring.size * direction[0], 0.0f, ring.depth * direction[1]};
    if (ring.twist != 0.0f) p = {st * p[2] + ct * p[0], 0.0f, ct * p[2] - st * p[0]};
    // The products leave out p's own y, which is still 0 here, so the tilt must come before the
    // centre is added.
    if (ring.tilt != Float2{}) {
      p = {(sx * sz) * p[2] + cz * p[0], sz * p[0] - (cz * sx) * p[2], cx * p[2]};
    }
    mesh.add_position(positive_zeros(p + ring.centre()));
  }
}

// The length of a band along the shape's profile.
float profile_distance(const SweepRing& a, const SweepRing& b) {
  const Float3 step = b.centre() - a.centre();
  // The step from a point to a ring of size and depth 3 that lies 4 higher is 5 long.
  const float widening = (b.size + b.depth) * 0.5f - (a.size + a.depth) * 0.5f;
  return std::sqrt(widening * widening + dot(step, step));
}

// Where a ring's corner lies on an end whose region spans `reach` either way from the centre.
Float2 end_uv(const SweepRing& ring, const Float2& direction, const Float2& reach, Side end) {
  const float u = uv::fraction(ring.size * direction[0] + reach[0], reach[0] + reach[0]);
  const float v = uv::fraction(ring.depth * direction[1] + reach[1], reach[1] + reach[1]);
  return {u, end == Side::top ? v : 1.0f - v};
}

// Six times the volume that the faces enclose about `centre`: negative when they look inward.
float signed_volume(const Mesh& mesh, const Float3& centre) {
  float total = 0.0f;
  for (const Face& face : mesh.faces) {
    const auto arm = [&](std::uint32_t corner) { return mesh.position_at(corner) - centre; };
    for (std::uint32_t corner = face.first + 2; corner < face.end(); ++corner) {
      total += dot(arm(face.first), cross(arm(corner - 1), arm(corner)));
    }
  }
  return total;
}

// Serves one sweep. It keeps a reference to the sweep and a view of its rings, so the sweep must
// outlive it, and build() moves the result out, so it runs once.
class Sweeper {
 public:
  Sweeper(const Sweep& sweep, const SweepOutline& round)
      : sweep_(sweep), rings_(sweep.rings), round_(round), outline_(outline_of(round)) {}

  BuiltShape build() && {
    add_vertices();
    const std::vector<Float2> vs = band_vs();
    for (std::size_t band = 0; band < vs.size(); ++band) add_band(band, vs[band]);
    if (!sweep_.closed) add_caps();
    // partial() is true only when round_ holds an arc, which the arrows below need. The last
    // corner of a partial arc has the index `segments`.
    if (partial() && sweep_.caps != Caps::none) {
      add_cut_side(shape_, profile(0, round_->from), true);
      add_cut_side(shape_, profile(round_->segments, round_->from + round_->span), false);
    }
    face_out();
    cut_face_uvs(shape_);
    weld();
    return std::move(shape_);
  }

 private:
  bool partial() const { return round_ && round_->partial(); }
  std::size_t ring_after(std::size_t ring) const { return (ring + 1) % rings_.size(); }

  // A ring's corners come just before its centre. A point has only that.
  std::uint32_t vertex(std::size_t ring, std::uint32_t corner) const {
    if (rings_[ring].is_point()) return centres_[ring];
    // With 4 corners, the first ring has vertices 0 to 3 and centre 4, the next 5 to 8 and centre
    // 9. Corner 2 of the second is 9 - 4 + 2 = 7.
    return centres_[ring] - static_cast<std::uint32_t>(outline_.directions.size()) + corner;
  }

  void add_vertices() {
    for (const SweepRing& ring : rings_) {
      if (!ring.is_point()) add_ring_corners(shape_.mesh, ring, outline_.directions);
      centres_.push_back(shape_.mesh.add_position(ring.centre()));
    }
  }

  // The v at the two rings of each band. Over each run of bands that go around, it runs from 0 at
  // the top to 1 at the bottom by length along the profile.
  std::vector<Float2> band_vs() const {
    std::vector<Float2> vs(sweep_.bands.size());
    for (std::size_t first = 0; first < vs.size();) {
      std::size_t end = first;
      float total = 0.0f;
      for (; end < vs.size() && sweep_.bands[end] == Side::around; ++end) {
        // Bands of length 1 and 3 give 0 to 1 and 1 to 4 here, then 0 to 0.25 and 0.25 to 1 after
        // the division. If the run rises, the flip makes them 1 to 0.75 and 0.75 to 0.
        vs[end] = {total, total + profile_distance(rings_[end], rings_[ring_after(end)])};
        total = vs[end][1];
      }
      const bool falls = rings_[first].y > rings_[end % rings_.size()].y;
      for (std::size_t band = first; band < end; ++band) {
        vs[band] = total > 0.0f ? vs[band] / total : Float2{};
        if (!falls) vs[band] = Float2{1.0f, 1.0f} - vs[band];
      }
      // Steps over the band that ended the run. Its values stay 0 and are not read, as add_band
      // takes the uvs of such a band from end_uv.
      first = end + 1;
    }
    return vs;
  }

  void add_band(std::size_t band, const Float2& vs) {
    const std::array ends{band, ring_after(band)};
    const SweepRing& a = rings_[ends[0]];
    const SweepRing& b = rings_[ends[1]];
    if (!sweep_.bands[band] || (a.is_point() && b.is_point())) return;
    const Side side = *sweep_.bands[band];
    const Float2 reach{std::max(a.size, b.size), std::max(a.depth, b.depth)};

    std::vector<std::uint32_t> points;
    std::vector<Float2> uvs;
    for (const OutlineEdge& edge : outline_.edges) {
      const auto add_corner = [&](std::size_t end, std::uint32_t corner, float u) {
        const SweepRing& ring = rings_[ends[end]];
        // The faces around a point share its vertex, so each takes the middle of its own edge:
        // between 1 and 0.75 that is 0.875.
        if (ring.is_point()) u = (edge.from_u + edge.to_u) * 0.5f;
        points.push_back(vertex(ends[end], corner));
        uvs.push_back(side == Side::around
                          ? Float2{u, vs[end]}
                          : end_uv(ring, outline_.directions[corner], reach, side));
      };
      points.clear();
      uvs.clear();
      // Goes out along one side and back along the other. A ring that is a point gives one corner
      // and not two, which leaves a triangle.
      add_corner(0, edge.from, edge.from_u);
      add_corner(1, edge.from, edge.from_u);
      if (!b.is_point()) add_corner(1, edge.to, edge.to_u);
      if (!a.is_point()) add_corner(0, edge.to, edge.to_u);
      shape_.add_face(side == Side::around ? edge.side : side, points, uvs);
    }
  }

  void add_caps() {
    const bool rises = rings_.back().y >= rings_.front().y;
    add_cap(0, rises ? Side::bottom : Side::top, false);
    // Both caps list their corners in the outline's order. The bands run along the last ring in
    // that same order but along the first against it, and neighbours must cross a shared edge in
    // opposite directions, so only the last cap is reversed.
    add_cap(rings_.size() - 1, rises ? Side::top : Side::bottom, true);
  }

  void add_cap(std::size_t index, Side end, bool reversed) {
    const SweepRing& ring = rings_[index];
    if (ring.is_point() || !has_cap(sweep_.caps, end)) return;
    // Covers the outline's corners from `first` up to `last`.
    const auto add_sector = [&](std::uint32_t first, std::uint32_t last) {
      std::vector<std::uint32_t> points;
      std::vector<Float2> uvs;
      const auto add_corner = [&](std::uint32_t point, const Float2& direction) {
        points.push_back(point);
        uvs.push_back(end_uv(ring, direction, {ring.size, ring.depth}, end));
      };
      if (partial()) add_corner(centres_[index], {});
      for (auto i = first; i <= last; ++i) add_corner(vertex(index, i), outline_.directions[i]);
      shape_.add_face(end, points, uvs);
      if (reversed) shape_.mesh.reverse(shape_.mesh.faces.back());
    };
    if (partial() && round_->span > widest_convex_span) {
      // Each edge makes one triangle with the centre, so an arc of 270 in 6 steps gets 6 faces.
      for (const OutlineEdge& edge : outline_.edges) add_sector(edge.from, edge.to);
    } else {
      add_sector(0, static_cast<std::uint32_t>(outline_.directions.size() - 1));
    }
  }

  // Along the rings at one corner of the outline, and in an open sweep back along their centres.
  std::vector<ProfilePoint> profile(std::uint32_t corner, float angle) const {
    const auto [sin, cos] = sin_cos_deg(angle);
    std::vector<ProfilePoint> points;
    for (std::size_t i = 0; i < rings_.size(); ++i) {
      const float z = rings_[i].depth * sin;
      const float x = rings_[i].size * cos;
      points.push_back({vertex(i, corner), {std::sqrt(z * z + x * x), rings_[i].y}});
    }
    if (sweep_.closed) return points;
    // Without offsets the centres lie on the axis, and the two at the ends span it. An offset can
    // bend that line, so then each centre is listed.
    const bool straight =
        std::ranges::all_of(rings_, [](const SweepRing& ring) { return ring.offset == Float2{}; });
    for (std::size_t i = rings_.size(); i-- > 0;) {
      const bool at_end = i == 0 || i == rings_.size() - 1;
      if (at_end || !straight) points.push_back({centres_[i], {0.0f, rings_[i].y}});
    }
    return points;
  }

  void face_out() {
    Float3 sum{};
    for (const SweepRing& ring : rings_) sum += ring.centre();
    const Float3 centre = sum * (1.0f / static_cast<float>(rings_.size()));
    // All the faces turn or none does. A volume of 0, as of a flat shape, leaves them alone.
    if (signed_volume(shape_.mesh, centre) < 0.0f) shape_.mesh.reverse_all();
  }

  void weld() {
    std::vector<Side> sides;
    // weld() gives the earlier index of each face that stays, so the sides are picked anew to keep
    // one a face.
    for (const std::uint32_t face : shape_.mesh.weld()) sides.push_back(shape_.face_sides[face]);
    shape_.face_sides = std::move(sides);
  }

  const Sweep& sweep_;
  std::span<const SweepRing> rings_;
  SweepOutline round_;
  Outline outline_;
  std::vector<std::uint32_t> centres_;  // the vertex at each ring's centre
  BuiltShape shape_;
};

}  // namespace

Sweep Sweep::open(std::vector<SweepRing> rings, Caps caps) {
  // The test for no rings keeps size() - 1 from wrapping to a huge count.
  std::vector<std::optional<Side>> bands(rings.empty() ? 0 : rings.size() - 1, Side::around);
  return {std::move(bands), std::move(rings), false, caps};
}

// The tips add to the height: a height of 2 with a top tip of 0.5 gives rings at -1, 1 and 1.5.
// add_cap then skips an end that is a point.
Sweep Sweep::prism(float size, float depth, float height, Tip tip, Caps caps) {
  const float bottom = height * -0.5f;
  const float top = height * 0.5f;
  std::vector<SweepRing> rings;
  if (tip.bottom != 0.0f) rings.push_back({.y = bottom - tip.bottom});
  rings.push_back({.size = size, .depth = depth, .y = bottom});
  rings.push_back({.size = size, .depth = depth, .y = top});
  if (tip.top != 0.0f) rings.push_back({.y = top + tip.top});
  return open(std::move(rings), caps);
}

BuiltShape sweep_rings(const Sweep& sweep, const SweepOutline& outline) {
  if (sweep.rings.size() < 2) return {};
  return Sweeper(sweep, outline).build();
}

}  // namespace mxops
