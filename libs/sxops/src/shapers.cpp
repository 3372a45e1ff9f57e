// The shapers that need no more than a sample and its time.
#include "exact_math.h"
#include "synth.h"

namespace sxops {

void distort(std::span<float> samples, const op::Distort& distort) {
  const double drive = distort.drive;
  // Dividing by this brings an input of 1 back to 1 whatever the drive. A drive of 0 would divide
  // by 0.
  const double full_scale = tanh(drive);
  for (float& sample : samples) sample = static_cast<float>(tanh(sample * drive) / full_scale);
}

void crush(std::span<float> samples, const op::Crush& crush, double rate) {
  // At 8 bits this is 128, so held values are multiples of 1/128.
  const double levels = exp2(crush.bits - 1.0);
  const double step = crush.rate ? *crush.rate / rate : 1.0;
  // Starts full so that the first sample is taken at once. A step of 0.25 then holds each value
  // for 4 samples.
  double phase = 1.0;
  float held = 0.0f;
  for (float& sample : samples) {
    if (phase >= 1.0) {
      phase = fraction(phase);
      held = static_cast<float>(std::floor(sample * levels + 0.5) / levels);
    }
    phase += step;
    sample = held;
  }
}

void tremolo(std::span<float> samples, const op::Tremolo& tremolo, double rate) {
  const double speed = tremolo.rate;
  const double depth = tremolo.depth;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The quarter turn starts the cycle at its peak, where the gain is 1; half a cycle later it is
    // 1 - depth.
    const double cosine = sine((static_cast<double>(i) * speed) / rate + 0.25);
    samples[i] = static_cast<float>((1.0 - (0.5 - cosine * 0.5) * depth) * samples[i]);
  }
}

void amplify(std::span<float> samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

}  // namespace sxops
