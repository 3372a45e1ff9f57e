// A feedback delay.
#include <algorithm>

#include "effects.h"
#include "exact_math.h"

namespace sxops {
namespace {

constexpr std::uint64_t most_repeats = 1000;

std::uint64_t delay_samples(const op::Echo& echo, double rate) {
  return std::max<std::uint64_t>(sample_count(echo.delay, rate), 1);
}

void echo_channel(std::vector<float>& channel, const op::Echo& echo, double rate, std::size_t cap) {
  const std::size_t dry_length = channel.size();
  const std::size_t length = length_with_tail(dry_length, echo_tail(echo, rate), cap);
  if (delay_samples(echo, rate) >= length) return;
  const auto delay = static_cast<std::size_t>(delay_samples(echo, rate));
  const double feedback = echo.feedback;
  const double mix = echo.mix;
  channel.resize(length);

  // The line holds what sounds one delay later. The first lap only fills it (and the sum turns
  // -0 into 0, as it does in every later lap).
  std::vector<double> line(std::min(delay, length - delay));
  for (std::size_t i = 0; i < line.size(); ++i) line[i] = channel[i] + 0.0;
  for (std::size_t lap = delay; lap < length; lap += delay) {
    const std::size_t count = std::min(delay, length - lap);
    for (std::size_t i = 0; i < count; ++i) {
      const double dry = channel[lap + i];
      channel[lap + i] = static_cast<float>(line[i] * mix + dry);
      line[i] = dry + line[i] * feedback;
    }
  }

  while (channel.size() > dry_length && is_quiet(channel.back())) channel.pop_back();
}

}  // namespace

std::uint64_t echo_tail(const op::Echo& echo, double rate) {
  if (echo.feedback <= 0.0f) return delay_samples(echo, rate);
  const double repeats = std::ceil(minus_80_db_in_doublings / log2(echo.feedback));
  return std::min(optext::saturate<std::uint64_t>(repeats), most_repeats) *
         delay_samples(echo, rate);
}

Samples echo(Samples sound, const op::Echo& echo, double rate, std::size_t cap) {
  echo_channel(sound.left, echo, rate, cap);
  if (sound.right) {
    echo_channel(*sound.right, echo, rate, cap);
    sound.resize(std::max(sound.left.size(), sound.right->size()));
  }
  return sound;
}

}  // namespace sxops
