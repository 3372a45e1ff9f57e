// The shared buses: an effect at full mix, minus what was sent into it.
#include <optext/overloaded.h>

#include <span>

#include "effects.h"

namespace sxops {
namespace {

void subtract(std::span<float> from, std::span<const float> dry) {
  for (std::size_t i = 0; i < dry.size(); ++i) from[i] -= dry[i];
}

}  // namespace

Samples bus_effect(Samples sends, const Bus& bus, double rate, std::size_t cap) {
  if (sends.empty()) return sends;
  Samples wet =
      std::visit(optext::Overloaded{[&](const ReverbBus& b) {
                                      return reverb(sends, {b.size, 1.0f, b.damp}, rate, cap);
                                    },
                                    [&](const EchoBus& b) {
                                      return echo(sends, {b.delay, b.feedback, 1.0f}, rate, cap);
                                    },
                                    [&](const ChorusBus& b) {
                                      return chorus(sends, {1.0f, b.rate, b.depth, b.delay}, rate);
                                    }},
                 bus);
  wet.make_stereo();
  subtract(wet.left, sends.left);
  subtract(*wet.right, sends.right_or_left());
  return wet;
}

}  // namespace sxops
