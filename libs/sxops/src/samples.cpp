/*
 * Turns float samples into interleaved stereo or into a 16-bit PCM WAV file held in memory. Both
 * take their frame count from the smaller of the sound's size and its right side's. The WAV header
 * holds the data size, so that is worked out before any sample is written.
 */
#include <optext/bytes.h>
#include <optext/saturate.h>
#include <sxops/samples.h>

#include <algorithm>
#include <cmath>

namespace sxops {
namespace {

constexpr std::uint32_t header_size = 44;
constexpr std::uint32_t bytes_per_sample = 2;

std::size_t frame_count(const Samples& samples) {
  return std::min(samples.size(), samples.right_or_left().size());
}

void push_header(optext::Bytes& out, std::uint16_t channels, std::uint32_t rate,
                 std::uint32_t data_size) {
  using optext::push_le;
  constexpr std::uint32_t chunk_header_size = 8;
  constexpr std::uint32_t format_size = 16;
  constexpr std::uint16_t pcm = 1;
  const auto frame_size = static_cast<std::uint16_t>(channels * bytes_per_sample);
  optext::push_text(out, "RIFF");
  // RIFF counts the bytes after its tag and this field: 100 stereo frames are 400 bytes of data,
  // which gives 436.
  push_le<std::uint32_t>(out, header_size - chunk_header_size + data_size);
  optext::push_text(out, "WAVEfmt ");
  push_le<std::uint32_t>(out, format_size);
  push_le<std::uint16_t>(out, pcm);
  push_le<std::uint16_t>(out, channels);
  push_le<std::uint32_t>(out, rate);
  // Bytes per second: stereo at 48000 has frames of 4 bytes, so 192000.
  push_le<std::uint32_t>(out, rate * frame_size);
  push_le<std::uint16_t>(out, frame_size);
  push_le<std::uint16_t>(out, bytes_per_sample * 8);
  optext::push_text(out, "data");
  push_le<std::uint32_t>(out, data_size);
}

void push_sample(optext::Bytes& out, float sample) {
  // Scaling by 32767 on both sides keeps the range symmetric, so -1 becomes -32767. The cast to
  // unsigned below keeps the bit pattern, as -1 is stored as 65535.
  const float scaled = std::round(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
  optext::push_le<std::uint16_t>(
      out, static_cast<std::uint16_t>(optext::saturate<std::int16_t>(scaled)));
}

}  // namespace

std::vector<float> interleaved(const Samples& samples) {
  const std::vector<float>& right = samples.right_or_left();
  std::vector<float> out(frame_count(samples) * 2);
  for (std::size_t i = 0; i < out.size() / 2; ++i) {
    // A mono sound gives the same value on both sides.
    out[2 * i] = samples.left[i];
    out[2 * i + 1] = right[i];
  }
  return out;
}

std::vector<std::uint8_t> wav(const Samples& samples, std::uint32_t rate) {
  const std::uint16_t channels = samples.right ? 2 : 1;
  const std::size_t frames = frame_count(samples);
  const std::size_t data_size = frames * channels * bytes_per_sample;
  optext::Bytes out;
  out.reserve(header_size + data_size);
  push_header(out, channels, rate, static_cast<std::uint32_t>(data_size));
  for (std::size_t i = 0; i < frames; ++i) {
    push_sample(out, samples.left[i]);
    if (samples.right) push_sample(out, (*samples.right)[i]);
  }
  return out;
}

}  // namespace sxops
