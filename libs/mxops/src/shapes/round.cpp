// The cylinder, the pipe and the cone, as rings for the sweep.
#include "shapes/sweep.h"

namespace mxops {
namespace {

SweepRing circle(float radius, float y) { return {.size = radius, .depth = radius, .y = y}; }

// Up the outer wall, across the top, down the inner wall and back across the bottom.
Sweep pipe(float radius, float hole, float height, Caps caps) {
  const float bottom = height * -0.5f;
  const float top = height * 0.5f;
  const auto rim = [&](Side end) { return has_cap(caps, end) ? std::optional(end) : std::nullopt; };
  return {.bands = {Side::around, rim(Side::top), Side::around, rim(Side::bottom)},
          .rings = {circle(radius, bottom), circle(radius, top), circle(hole, top),
                    circle(hole, bottom)},
          .closed = true,
          .caps = caps};
}

}  // namespace

BuiltShape cylinder(float radius, float height, std::uint32_t segments, Caps caps, Arc arc,
                    float hole, Tip tip) {
  const bool hollow = hole > 0.0f && hole < radius;
  return sweep_rings(
      hollow ? pipe(radius, hole, height, caps) : Sweep::prism(radius, radius, height, tip, caps),
      Round(std::max(segments, min_round_segments), arc));
}

BuiltShape cone(float radius, float height, std::uint32_t segments, bool base_cap, Arc arc) {
  return sweep_rings(Sweep::open({circle(radius, height * -0.5f), circle(0.0f, height * 0.5f)},
                                 base_cap ? Caps::bottom : Caps::none),
                     Round(std::max(segments, min_round_segments), arc));
}

}  // namespace mxops
