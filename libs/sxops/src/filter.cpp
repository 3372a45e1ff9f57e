// Lowpass, highpass and bandpass biquads (the audio-EQ cookbook's, in direct form I).
#include <algorithm>

#include "exact_math.h"
#include "synth.h"

namespace sxops {
namespace {

constexpr double lowest_cutoff = 10.0;
constexpr double highest_cutoff_of_rate = 0.49;
// A glide works out new coefficients once for this many samples, not for each one.
constexpr std::size_t samples_per_update = 32;

// Already divided by a0, which is why a0 is not kept.
struct Coefficients {
  double b0, b1, b2, a1, a2;
};

Coefficients design(FilterKind kind, double cutoff, double q, double rate) {
  // At a very low rate the two limits cross, and the upper one must win.
  const double turns =
      at_most(at_least(cutoff, lowest_cutoff), highest_cutoff_of_rate * rate) / rate;
  // The cosine is the sine a quarter turn further on.
  const double cosine = sine(turns + 0.25);
  const double alpha = sine(turns) / (q + q);
  const auto normalized = [&](double b0, double b1, double b2) {
    const double a0 = alpha + 1.0;
    return Coefficients{b0 / a0, b1 / a0, b2 / a0, (cosine * -2.0) / a0, (1.0 - alpha) / a0};
  };
  if (kind == FilterKind::Bandpass) return normalized(alpha, 0.0, -alpha);
  const bool lowpass = kind == FilterKind::Lowpass;
  // This scales the passband to 1. For a lowpass at 0 Hz, the b terms and the feedback terms both
  // sum to 2k / a0, so their ratio is 1.
  const double k = lowpass ? 1.0 - cosine : 1.0 + cosine;
  return normalized(0.5 * k, lowpass ? k : -k, 0.5 * k);
}

// The last two inputs and outputs. They carry over from one run to the next, so a change of
// coefficients does not restart the filter.
struct Biquad {
  double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

  void run(std::span<float> samples, const Coefficients c) {
    for (float& sample : samples) {
      const double x = sample;
      // The history keeps `y` as a double; only the stored sample is rounded to float.
      const double y = (((c.b0 * x + c.b1 * x1) + c.b2 * x2) - c.a1 * y1) - c.a2 * y2;
      sample = static_cast<float>(y);
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
    }
  }
};

}  // namespace

void filter(std::span<float> samples, const op::Filter& filter, double rate, double length) {
  const double cutoff = filter.hz;
  // The glide is even in octaves: from 200 to 800 Hz is 2 octaves, and halfway it stands at 400
  // Hz. Equal ends give 0 and skip the glide.
  const double octaves = filter.to ? log2(*filter.to / cutoff) : 0.0;
  const auto at_progress = [&](double progress) {
    return design(filter.kind, exp2(progress * octaves) * cutoff, filter.q, rate);
  };

  Biquad biquad;
  std::size_t done = 0;
  if (octaves != 0.0) {
    // At least one sample, as progress is divided by this.
    const double glide = at_least(std::round((filter.over ? *filter.over : length) * rate), 1.0);
    while (done < samples.size() && static_cast<double>(done) < glide) {
      const std::size_t count = std::min(samples_per_update, samples.size() - done);
      // Each block keeps the cutoff of its first sample, and a block begun before the end of the
      // glide is run in full.
      biquad.run(samples.subspan(done, count), at_progress(static_cast<double>(done) / glide));
      done += count;
    }
  }
  // The rest stays at the target. Without a glide `octaves` is 0, the factor is 1, and the whole
  // sound gets the plain cutoff.
  biquad.run(samples.subspan(done), at_progress(1.0));
}

}  // namespace sxops
