/*
 * Turns one voice into the samples that an audio device asks for, converting its rate on the way.
 * play, stop and set_volume change the voice, position and gain that fill reads from the audio
 * callback, so one mutex guards them all. fill chooses the sample type, fill_as takes one stereo
 * frame at a time from next_frame, and next_frame advances the position and drops the voice at its
 * end.
 */
#include "native/playback.h"

#include <optext/saturate.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace quorvane {
namespace {

// Between the sample at `index` and the one that is heard after it; silence follows the last.
float interpolate(const std::vector<float>& samples, std::size_t index, std::size_t next,
                  float fraction) {
  // Both indices are checked because the right side may be shorter than the left, whose length
  // alone decides when the voice ends.
  const float a = index < samples.size() ? samples[index] : 0.0f;
  const float b = next < samples.size() ? samples[next] : 0.0f;
  return (b - a) * fraction + a;
}

// Integers are truncated toward zero.
template <typename Sample>
Sample convert(float x) {
  if constexpr (std::is_same_v<Sample, std::int16_t>) {
    // Saturation matters at full scale: 1.0 gives 32768, one more than fits, and becomes 32767.
    return optext::saturate<Sample>(x * 0x1p15f);
  } else if constexpr (std::is_same_v<Sample, std::uint16_t>) {
    // Silence lies at the middle of the unsigned range: 0 becomes 32768, and -1.0 becomes 0.
    return static_cast<Sample>(convert<std::int16_t>(x) + 0x8000);
  } else if constexpr (std::is_same_v<Sample, std::int32_t>) {
    return optext::saturate<Sample>(x * 0x1p31f);
  } else {
    return x;
  }
}

}  // namespace

void Playback::play(Voice voice) {
  const std::lock_guard lock(mutex_);
  // Counted in the voice's own samples, not in output frames.
  position_ = static_cast<double>(voice.start);
  voice_ = std::move(voice);
}

void Playback::stop() {
  const std::lock_guard lock(mutex_);
  voice_.reset();
}

void Playback::set_volume(float volume) {
  const std::lock_guard lock(mutex_);
  // Written so that NaN, which fails every comparison, gives silence just as negative volumes do.
  gain_ = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

std::optional<PlaybackPosition> Playback::position() const {
  const std::lock_guard lock(mutex_);
  if (!voice_) return std::nullopt;
  return PlaybackPosition{voice_->tag, optext::saturate<std::uint64_t>(position_)};
}

void Playback::fill(std::span<std::byte> buffer, const OutputFormat& format) {
  const std::lock_guard lock(mutex_);
  switch (format.samples) {
    case SampleFormat::I16: return fill_as<std::int16_t>(buffer, format);
    case SampleFormat::U16: return fill_as<std::uint16_t>(buffer, format);
    case SampleFormat::I32: return fill_as<std::int32_t>(buffer, format);
    case SampleFormat::F32: return fill_as<float>(buffer, format);
  }
}

// The caller must hold the mutex.
Playback::Frame Playback::next_frame(std::uint32_t output_rate) {
  if (!voice_) return {};
  const Voice& voice = *voice_;
  const auto index = optext::saturate<std::size_t>(position_);
  // Past the end the voice is dropped, so the rest of the buffer is silent and position() reports
  // nothing.
  if (!voice.left || index >= voice.left->size()) {
    voice_.reset();
    return {};
  }
  // A loop whose range is empty or reversed plays through once.
  const bool loops = voice.mode == Voice::Mode::Loop && voice.loop_start < voice.loop_end;
  // A loop goes on from its start, and the sample after its end is never heard.
  const std::size_t next = loops && index + 1 == voice.loop_end ? voice.loop_start : index + 1;
  const auto fraction = static_cast<float>(position_ - static_cast<double>(index));
  const float left = interpolate(*voice.left, index, next, fraction);
  const float right = voice.right ? interpolate(*voice.right, index, next, fraction) : left;

  // A voice at 22050 Hz on a 44100 Hz device moves by 0.5, so every other frame falls halfway
  // between two samples. The maximum prevents a division by zero.
  position_ += static_cast<double>(voice.rate) / static_cast<double>(std::max(output_rate, 1u));
  if (loops && position_ >= static_cast<double>(voice.loop_end)) {
    // Subtracting the loop's length keeps the fraction: in a loop from 10 to 20, position 20.5
    // becomes 10.5, and no click arises at the seam.
    position_ -= static_cast<double>(voice.loop_end - voice.loop_start);
  }
  return {std::clamp(left * gain_, -1.0f, 1.0f), std::clamp(right * gain_, -1.0f, 1.0f)};
}

// A lone channel, and every channel after the second, gets the mean of the two sides.
template <typename Sample>
void Playback::fill_as(std::span<std::byte> buffer, const OutputFormat& format) {
  // With zero channels the loop below would never advance.
  const std::size_t channels = std::max<std::size_t>(format.channels, 1);
  const std::size_t count = buffer.size() / sizeof(Sample);
  for (std::size_t first = 0; first < count; first += channels) {
    // The last frame is cut short if the buffer does not hold a whole number of frames.
    const std::size_t width = std::min(channels, count - first);
    const Frame frame = next_frame(format.rate);
    for (std::size_t channel = 0; channel < width; ++channel) {
      float value = (frame.left + frame.right) * 0.5f;
      if (width > 1 && channel < 2) value = channel == 0 ? frame.left : frame.right;
      const Sample sample = convert<Sample>(value);
      // Copied bytewise, since a span of bytes promises no alignment for Sample.
      std::memcpy(&buffer[(first + channel) * sizeof sample], &sample, sizeof sample);
    }
  }
}

}  // namespace quorvane
