// The oscillator: four waves with band-limited edges, pitch glide, vibrato and phase modulation.
#include <algorithm>
#include <array>

#include "exact_math.h"
#include "synth.h"

namespace sxops {
namespace {

constexpr double c4_hertz = 261.6255653005986;
constexpr double a4_hertz = 440.0;
constexpr double a4_note = 69.0;
constexpr double cents_per_octave = 1200.0;
constexpr double nyquist_step = 0.5;

// Each stage runs over a block before the next starts, which keeps every option out of the others'
// loops and lets the long sine series of neighbouring samples overlap.
constexpr std::size_t block_size = 256;
using Block = std::array<double, block_size>;

double hertz(const Pitch& pitch) {
  if (const auto* note = std::get_if<Note>(&pitch)) {
    return semitone_ratio(note->number - a4_note) * a4_hertz;
  }
  return std::get<Hertz>(pitch).value;
}

// The phase step of each sample, in turns.
class PitchTrack {
 public:
  PitchTrack(const op::Osc& osc, double rate, double transposition, double length)
      : vibrato_(osc.vibrato), rate_(rate) {
    const double detune = exp2(osc.detune / cents_per_octave);
    frequency_ = ((osc.pitch ? hertz(*osc.pitch) : c4_hertz) * transposition) * detune;
    target_ = frequency_;
    if (!osc.to) return;
    target_ = (hertz(*osc.to) * transposition) * detune;
    glide_samples_ = std::max<std::uint64_t>(sample_count(osc.over ? *osc.over : length, rate), 1);
    glide_factor_ = exp2(log2(target_ / frequency_) / static_cast<double>(glide_samples_));
  }

  // Blocks must be asked for in order.
  void fill(std::span<double> steps, std::size_t first) {
    if (first >= glide_samples_ && !vibrato_) {
      std::ranges::fill(steps, step_of(target_));
      return;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
      steps[i] = first + i < glide_samples_ ? frequency_ : target_;
      if (first + i + 1 < glide_samples_) frequency_ *= glide_factor_;
    }
    if (vibrato_) wobble(steps, first);
    for (double& step : steps) step = step_of(step);
  }

 private:
  double step_of(double frequency) const { return at_most(frequency / rate_, nyquist_step); }

  void wobble(std::span<double> frequencies, std::size_t first) const {
    const double depth = vibrato_->depth / cents_per_octave;
    Block octaves;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
      octaves[i] = sine((static_cast<double>(first + i) * vibrato_->rate) / rate_) * depth;
    }
    for (std::size_t i = 0; i < frequencies.size(); ++i) frequencies[i] *= exp2(octaves[i]);
  }

  std::optional<Vibrato> vibrato_;
  double rate_;
  double frequency_;
  double target_;
  std::uint64_t glide_samples_ = 0;
  double glide_factor_ = 1.0;
};

// Writes the phase of each sample and returns the phase after the last.
double accumulate_phase(double phase, std::span<const double> steps, std::span<double> phases) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    phases[i] = phase;
    phase += steps[i];
    if (phase >= 1.0) [[unlikely]] {
      phase -= 1.0;  // a step is at most half a turn
    }
  }
  return phase;
}

// Bends the carrier's phases by a sine whose depth moves in a straight line over the sound.
class Modulator {
 public:
  Modulator(const Fm& fm, double rate, double length)
      : fm_(fm), length_(at_least(std::round(length * rate), 1.0)) {}

  void bend(std::span<double> phases, std::span<const double> steps, std::size_t first) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const double depth = index_at(first + i) / (2.0 * std::numbers::pi);
      phases[i] = fraction(sine(phase_) * depth + phases[i]);
      phase_ += steps[i] * fm_.ratio;
      if (phase_ >= 1.0) phase_ = fraction(phase_);
    }
  }

 private:
  double index_at(std::size_t sample) const {
    const double index = fm_.index;
    if (!fm_.index2) return index;
    return at_most(static_cast<double>(sample) / length_, 1.0) * (*fm_.index2 - index) + index;
  }

  Fm fm_;
  double length_;
  double phase_ = 0.0;
};

// PolyBLEP: what smooths a step at phase 0 over one sample on either side.
double edge_residual(double phase, double step) {
  if (phase < step) {
    const double u = phase / step;
    return ((u + u) - u * u) - 1.0;
  }
  if (phase > 1.0 - step) {
    const double u = (phase - 1.0) / step;
    return ((u * u + u) + u) + 1.0;
  }
  return 0.0;
}

double square(double phase, double step, double duty) {
  const bool high = duty > phase;
  const double since_fall = high ? (phase - duty) + 1.0 : phase - duty;
  return (edge_residual(phase, step) + (high ? 1.0 : -1.0)) - edge_residual(since_fall, step);
}

void add_wave(std::span<float> out, const op::Osc& osc, const Block& phases, const Block& steps) {
  const auto add = [&, gain = double{osc.gain}](auto wave) {
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += static_cast<float>(wave(phases[i], steps[i]) * gain);
    }
  };
  switch (osc.wave) {
    case Wave::Sine: return add([](double phase, double) { return sine(phase); });
    case Wave::Square:
      return add(
          [duty = osc.duty](double phase, double step) { return square(phase, step, duty); });
    case Wave::Saw:
      return add([](double phase, double step) {
        return ((phase + phase) - 1.0) - edge_residual(phase, step);
      });
    case Wave::Triangle:
      return add([](double phase, double) { return std::abs(phase - 0.5) * -4.0 + 1.0; });
  }
}

}  // namespace

void oscillator(std::span<float> samples, const op::Osc& osc, double rate, double transposition,
                double length) {
  PitchTrack pitch(osc, rate, transposition, length);
  std::optional<Modulator> modulator;
  if (osc.fm) modulator.emplace(*osc.fm, rate, length);

  double phase = osc.phase;
  Block steps;
  Block phases;
  for (std::size_t first = 0; first < samples.size(); first += block_size) {
    const std::size_t count = std::min(block_size, samples.size() - first);
    const std::span<double> block_steps(steps.data(), count);
    pitch.fill(block_steps, first);
    phase = accumulate_phase(phase, block_steps, phases);
    if (modulator) modulator->bend(phases, block_steps, first);
    add_wave(samples.subspan(first, count), osc, phases, steps);
  }
}

}  // namespace sxops
