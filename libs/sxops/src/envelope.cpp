// The loudness of a note over time: attack, decay, and optionally sustain and release.
#include "exact_math.h"
#include "synth.h"

namespace sxops {
namespace {

constexpr double minus_60_db_in_doublings = -9.965784284662087;

// The level of a falling stage with the fraction `remaining` of its time to go.
double fall(const Curve& curve, double remaining) {
  remaining = at_most(at_least(remaining, 0.0), 1.0);
  if (curve.power) return pow(remaining, *curve.power);
  // The fall is even in decibels: halfway the exponent is about -4.98, a level near 0.032 or -30
  // dB. At the very end it drops from about 0.001 to exactly 0.
  return remaining > 0.0 ? exp2((1.0 - remaining) * minus_60_db_in_doublings) : 0.0;
}

double level_while_held(const op::Env& env, double time) {
  const double attack = env.attack;
  const double decay = env.decay;
  const double sustain = env.sustain ? env.sustain->level : 0.0;
  // An attack of 0 never gets here at time 0 or later, so nothing is divided by zero. The next
  // test does the same for a decay of 0.
  if (time < attack) return time / attack;
  if (time >= attack + decay) return sustain;
  return (1.0 - sustain) * fall(env.curve, 1.0 - (time - attack) / decay) + sustain;
}

}  // namespace

double envelope(const op::Env& env, double time, double hold) {
  if (!env.sustain || time < hold) return level_while_held(env, time);
  const double release = env.sustain->release;
  if (release <= 0.0) return 0.0;
  const double released = (time - hold) / release;
  if (released >= 1.0) return 0.0;
  return level_while_held(env, hold) * fall(env.curve, 1.0 - released);
}

double envelope_end(const op::Env& env, double hold) {
  // Widened before adding, so that the sum matches the one in level_while_held.
  return env.sustain ? hold + env.sustain->release : double{env.attack} + env.decay;
}

void apply_envelope(std::span<float> samples, const op::Env& env, double rate, double hold) {
  const double end = envelope_end(env, hold);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / rate;
    samples[i] = time >= end ? 0.0f : static_cast<float>(envelope(env, time, hold) * samples[i]);
  }
}

}  // namespace sxops
