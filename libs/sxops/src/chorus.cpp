// A copy of the sound through a delay that wobbles, the two sides a quarter turn apart.
#include <algorithm>
#include <array>
#include <span>

#include "effects.h"
#include "exact_math.h"
#include "parallel.h"

namespace sxops {
namespace {

constexpr double right_side_turns = 0.25;
constexpr std::size_t block_size = 256;

// Reads between samples of a signal whose first sample is at `start`; outside it there is silence.
double interpolate(std::span<const float> signal, std::size_t start, double position) {
  if (!(position >= static_cast<double>(start) &&
        position < static_cast<double>(start + signal.size()))) {
    return 0.0;
  }
  const auto whole = static_cast<std::int64_t>(position);
  const double part = position - static_cast<double>(whole);
  const auto index = static_cast<std::size_t>(whole) - start;
  const double next = index + 1 < signal.size() ? signal[index + 1] : 0.0;
  return part * next + (1.0 - part) * signal[index];
}

// The wobble and the reads are those of sample `start + i`, so a late start changes no value.
std::vector<float> chorus_side(std::span<const float> dry, std::size_t start,
                               const op::Chorus& chorus, double turns, double rate) {
  const double speed = chorus.rate;
  const double depth = chorus.depth;
  const double delay = chorus.delay;
  const double mix = chorus.mix;
  std::vector<float> out(dry.size());
  // The wobble has a loop of its own, in which the long series of neighbouring sines overlap.
  std::array<double, block_size> wobble;
  for (std::size_t first = 0; first < dry.size(); first += block_size) {
    const std::size_t count = std::min(block_size, dry.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
      wobble[i] = speed * (static_cast<double>(start + first + i) / rate) + turns;
    }
    for (std::size_t i = 0; i < count; ++i) wobble[i] = sine(wobble[i]);
    for (std::size_t i = 0; i < count; ++i) {
      const double offset = ((wobble[i] * depth + delay) * rate) / -1000.0;
      const double delayed =
          interpolate(dry, start, offset + static_cast<double>(start + first + i));
      out[first + i] = static_cast<float>(mix * delayed + dry[first + i]);
    }
  }
  return out;
}

}  // namespace

std::size_t chorus_reach(const op::Chorus& chorus, double rate) {
  const double ahead =
      ((std::abs(double{chorus.depth}) + std::abs(double{chorus.delay})) * rate) / 1000.0;
  return optext::saturate<std::size_t>(std::ceil(ahead)) + 2;
}

Samples chorus(const Samples& dry, const op::Chorus& chorus, double rate, std::size_t start) {
  Samples out;
  run_both(
      [&] { out.left = chorus_side(dry.left, start, chorus, 0.0, rate); },
      [&] { out.right = chorus_side(dry.right_or_left(), start, chorus, right_side_turns, rate); });
  return out;
}

}  // namespace sxops
