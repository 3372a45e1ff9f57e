// The shared buses: an effect at full mix, minus what was sent into it.
#include <optext/overloaded.h>

#include <span>

#include "effects.h"

namespace sxops {
namespace {

void subtract(std::span<float> from, std::span<const float> dry) {
  for (std::size_t i = 0; i < dry.size(); ++i) from[i] -= dry[i];
}

// A reverb or an echo fed silence from a silent start stays silent, and is the same from its
// first sound on wherever it starts: it runs from the stretch's start, within what is left of the
// cap. A chorus wobbles with the time of the whole sound and reads ahead of it, so its stretch
// starts as much earlier as it reaches.
Samples effect_of(Stretch& sends, const Bus& bus, double rate, std::size_t cap) {
  const std::size_t cap_left = cap > sends.start ? cap - sends.start : 0;
  return std::visit(
      optext::Overloaded{[&](const ReverbBus& b) {
                           return reverb(sends.samples, {b.size, 1.0f, b.damp}, rate, cap_left);
                         },
                         [&](const EchoBus& b) {
                           return echo(sends.samples, {b.delay, b.feedback, 1.0f}, rate, cap_left);
                         },
                         [&](const ChorusBus& b) {
                           const op::Chorus chorus{1.0f, b.rate, b.depth, b.delay};
                           const std::size_t lead =
                               std::min(sends.start, chorus_reach(chorus, rate));
                           if (lead > 0) {
                             sends.samples = starting_earlier(sends.samples, lead);
                             sends.start -= lead;
                           }
                           return sxops::chorus(sends.samples, chorus, rate, sends.start);
                         }},
      bus);
}

}  // namespace

Stretch bus_effect(Stretch sends, const Bus& bus, double rate, std::size_t cap) {
  if (sends.empty()) return sends;
  Samples effect = effect_of(sends, bus, rate, cap);
  Stretch wet{sends.start, std::move(effect)};
  wet.samples.make_stereo();
  subtract(wet.samples.left, sends.samples.left);
  subtract(*wet.samples.right, sends.samples.right_or_left());
  return wet;
}

}  // namespace sxops
