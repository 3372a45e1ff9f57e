// The ring sweep, which joins cross-sections with bands of faces and closes the ends. It makes
// every round shape but the torus, and every shape that ends in a point.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "shapes/shapes.h"

namespace mxops {

struct SweepRing {
  float size = 0.0f;   // the reach from its centre along X
  float depth = 0.0f;  // and along Z
  Float2 offset{};     // of its centre: x, z
  Float2 tilt{};       // degrees about X, then about Z
  float y = 0.0f;
  float twist = 0.0f;  // degrees about its own axis, before the tilt

  bool is_point() const { return size == 0.0f && depth == 0.0f; }
  Float3 centre() const { return {offset[0], y, offset[1]}; }
};

// An arc in even steps. Angle 0 lies on +X and 90 on +Z.
struct Round {
  static constexpr float full_turn = 360.0f;

  Round(std::uint32_t steps, Arc arc)
      : segments(std::max(steps, 1u)),
        from(arc.from),
        span(std::clamp(arc.to - arc.from, 0.0f, full_turn)) {}

  bool partial() const { return span < full_turn; }
  // A full turn ends on its first corner.
  std::uint32_t corner_count() const { return partial() ? segments + 1 : segments; }
  SinCos direction(std::uint32_t corner) const {
    return sin_cos_deg(static_cast<float>(corner) * span / static_cast<float>(segments) + from);
  }
  // Falls from 1 to 0, so that it grows to the right as seen from outside.
  float u(std::uint32_t step) const {
    return 1.0f - static_cast<float>(step) / static_cast<float>(segments);
  }

  std::uint32_t segments;
  float from;
  float span;
};

// The shape of every ring of a sweep: round, or else a rectangle.
using SweepOutline = std::optional<Round>;
inline constexpr std::nullopt_t rect_outline = std::nullopt;

struct Sweep {
  // The side of the band from each ring to the next; one without a side gets no faces.
  std::vector<std::optional<Side>> bands;
  std::vector<SweepRing> rings;
  bool closed = false;     // the last ring joins the first, and there are no caps
  Caps caps = Caps::both;  // `none` also leaves the cut sides of a partial sweep open

  // Every band is around.
  static Sweep open(std::vector<SweepRing> rings, Caps caps);
  // A straight body of that cross-section, with a point on each end whose tip is not 0.
  static Sweep prism(float size, float depth, float height, Tip tip, Caps caps);
};

constexpr bool has_cap(Caps caps, Side end) {
  return caps == Caps::both || caps == (end == Side::top ? Caps::top : Caps::bottom);
}

// The result faces outward whichever way the rings run. Fewer than two rings give nothing.
BuiltShape sweep_rings(const Sweep& sweep, const SweepOutline& outline);

}  // namespace mxops
