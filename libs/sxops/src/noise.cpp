// White, pink and brown noise from a hash of the sample index.
#include <bit>

#include "exact_math.h"
#include "synth.h"

namespace sxops {
namespace {

// A value from -1 up to but not including 1, in steps of 2^-23.
double white_value(std::uint32_t index, std::uint32_t seed) {
  std::uint32_t hash = (index * 0x85EBCA6Bu) ^ seed ^ 0x9E3779B9u;
  hash = std::rotl(hash, 13) * 5u + 0xE6546B64u;
  hash = (hash ^ (hash >> 16)) * 0x85EBCA6Bu;
  hash = (hash ^ (hash >> 13)) * 0xC2B2AE35u;
  return static_cast<std::int32_t>((hash >> 8) ^ (hash >> 24)) * 0x1p-23 - 1.0;
}

// Paul Kellet's economy filter: three one-pole lowpasses that add up to -3 dB an octave.
struct Pink {
  double slow = 0.0;
  double middle = 0.0;
  double fast = 0.0;

  double operator()(double white) {
    slow = slow * 0.99765 + white * 0.099046;
    middle = middle * 0.963 + white * 0.2965164;
    fast = fast * 0.57 + white * 1.0526913;
    return (white * 0.1848 + ((slow + middle) + fast)) * 0.25;
  }
};

// A leaky integrator.
struct Brown {
  double sum = 0.0;

  double operator()(double white) {
    sum = (sum + white * 0.02) / 1.02;
    return sum * 3.5;
  }
};

}  // namespace

void noise(std::span<float> samples, const op::Noise& noise, double rate, double transposition) {
  const double gain = noise.gain;
  const auto add = [&](auto colour, auto index_of) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] += static_cast<float>(colour(white_value(index_of(i), noise.seed)) * gain);
    }
  };
  const auto add_coloured = [&](auto colour) {
    if (!noise.rate) {
      return add(colour, [](std::size_t i) { return static_cast<std::uint32_t>(i); });
    }
    add(colour, [&, hold_rate = *noise.rate * transposition](std::size_t i) {
      return optext::saturate<std::uint32_t>((static_cast<double>(i) * hold_rate) / rate);
    });
  };
  switch (noise.kind) {
    case NoiseKind::White: return add_coloured([](double white) { return white; });
    case NoiseKind::Pink: return add_coloured(Pink{});
    case NoiseKind::Brown: return add_coloured(Brown{});
  }
}

}  // namespace sxops
