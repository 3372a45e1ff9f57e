// The one voice that plays, shared by the UI thread and the audio thread. It knows no device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

#include "host/voice.h"

namespace quorvane {

// In the machine's byte order.
enum class SampleFormat : std::uint8_t { I16, U16, I32, F32 };

struct OutputFormat {
  SampleFormat samples = SampleFormat::F32;
  std::uint16_t channels = 2;
  std::uint32_t rate = 0;  // In hertz.
};

// Every operation may be called from any thread.
class Playback {
 public:
  // Replaces the voice at once, without a fade.
  void play(Voice voice);
  void stop();
  // Limited to 0 to 1.
  void set_volume(float volume);
  std::optional<PlaybackPosition> position() const;

  // Fills the buffer with interleaved frames, resampled linearly; silence when nothing plays.
  void fill(std::span<std::byte> buffer, const OutputFormat& format);

 private:
  struct Frame {
    float left = 0.0f;
    float right = 0.0f;
  };

  Frame next_frame(std::uint32_t output_rate);

  template <typename Sample>
  void fill_as(std::span<std::byte> buffer, const OutputFormat& format);

  mutable std::mutex mutex_;
  std::optional<Voice> voice_;
  double position_ = 0.0;  // In samples of the voice.
  float gain_ = 0.7f;
};

}  // namespace quorvane
