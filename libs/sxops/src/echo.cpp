// A feedback delay.
#include <algorithm>

#include "effects.h"
#include "exact_math.h"

namespace sxops {
namespace {

// Bounds the tail when feedback is close to 1: at 0.999 the fade to -80 dB would take about 9200
// repeats.
constexpr std::uint64_t most_repeats = 1000;

// At least one sample, since a delay of 0 would keep the lap loop in echo_channel from ever
// advancing.
std::uint64_t delay_samples(const op::Echo& echo, double rate) {
  return std::max<std::uint64_t>(sample_count(echo.delay, rate), 1);
}

std::vector<float> echo_channel(const std::vector<float>& input, const op::Echo& echo, double rate,
                                std::size_t cap) {
  const std::size_t length = length_with_tail(input.size(), echo_tail(echo, rate), cap);
  // The first repeat would fall past the end. Returning here also keeps `length - delay` below
  // from wrapping around.
  if (delay_samples(echo, rate) >= length) return input;
  const auto delay = static_cast<std::size_t>(delay_samples(echo, rate));
  const double feedback = echo.feedback;
  const double mix = echo.mix;
  std::vector<float> channel = padded(input, length);

  // The line holds what sounds one delay later. The first lap only fills it (and the sum turns
  // -0 into 0, as it does in every later lap).
  std::vector<double> line(std::min(delay, length - delay));
  for (std::size_t i = 0; i < line.size(); ++i) line[i] = channel[i] + 0.0;
  for (std::size_t lap = delay; lap < length; lap += delay) {
    const std::size_t count = std::min(delay, length - lap);
    for (std::size_t i = 0; i < count; ++i) {
      const double dry = channel[lap + i];
      channel[lap + i] = static_cast<float>(line[i] * mix + dry);
      // Uses the dry sample read before the channel was overwritten. With mix and feedback at 0.5,
      // a lone sample of 1 comes back as 0.5, 0.25, 0.125.
      line[i] = dry + line[i] * feedback;
    }
  }

  while (channel.size() > input.size() && is_quiet(channel.back())) channel.pop_back();
  return channel;
}

}  // namespace

std::uint64_t echo_tail(const op::Echo& echo, double rate) {
  if (echo.feedback <= 0.0f) return delay_samples(echo, rate);
  // With a feedback of 0.5 each repeat is one halving, so 13.29 rounds up to 14 repeats.
  const double repeats = std::ceil(minus_80_db_in_doublings / log2(echo.feedback));
  return std::min(optext::saturate<std::uint64_t>(repeats), most_repeats) *
         delay_samples(echo, rate);
}

Samples echo(const Samples& dry, const op::Echo& echo, double rate, std::size_t cap) {
  Samples out;
  out.left = echo_channel(dry.left, echo, rate, cap);
  if (dry.right) {
    out.right = echo_channel(*dry.right, echo, rate, cap);
    // Each side trims its own quiet tail, so the two can differ in length until they are brought
    // to the longer one.
    out.resize(std::max(out.left.size(), out.right->size()));
  }
  return out;
}

}  // namespace sxops
