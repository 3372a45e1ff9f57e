// Sound output on the default device.
#pragma once

#include <memory>
#include <optional>

#include "host/basics.h"
#include "native/playback.h"

namespace quorvane {

// Touches no device until the first play; from then on the stream stays open.
class Audio {
 public:
  Audio();
  ~Audio();

  // A failure leaves the earlier voice in place, and the next play opens the device afresh.
  Result<void> play(Voice voice);
  void stop() { playback_.stop(); }
  void set_volume(float volume) { playback_.set_volume(volume); }
  std::optional<PlaybackPosition> position() const { return playback_.position(); }

 private:
  class Stream;

  Playback playback_;
  std::unique_ptr<Stream> stream_;
};

}  // namespace quorvane
