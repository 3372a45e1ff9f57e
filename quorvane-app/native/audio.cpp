#include "native/audio.h"

#include <SDL.h>

#include <string>

namespace quorvane {
namespace {

// Asked of a driver that cannot tell what its device prefers.
constexpr SDL_AudioSpec fallback_spec = {.freq = 44100, .format = AUDIO_F32SYS, .channels = 2};

Result<SampleFormat> sample_format(SDL_AudioFormat format) {
  switch (format) {
    case AUDIO_S16SYS: return SampleFormat::I16;
    case AUDIO_U16SYS: return SampleFormat::U16;
    case AUDIO_S32SYS: return SampleFormat::I32;
    case AUDIO_F32SYS: return SampleFormat::F32;
  }
  const char kind = SDL_AUDIO_ISFLOAT(format) ? 'f' : SDL_AUDIO_ISSIGNED(format) ? 'i' : 'u';
  return fail("samples as {}{} are not handled", kind, SDL_AUDIO_BITSIZE(format));
}

}  // namespace

// An open device and its thread. SDL's audio subsystem lives only as long, so that a new stream
// looks for drivers and devices afresh.
class Audio::Stream {
 public:
  explicit Stream(Playback& playback)
      : playback_(playback), has_driver_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  ~Stream() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (has_driver_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Result<void> start() {
    if (!has_driver_) return no_device();
    SDL_AudioSpec wanted = default_device_spec();
    wanted.callback = audio_callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device_ == 0) {
      const std::string reason = SDL_GetError();
      return SDL_GetNumAudioDevices(0) == 0 ? no_device() : failure(reason);
    }
    const Result<SampleFormat> samples = sample_format(obtained.format);
    if (!samples) return failure(samples.error());
    format_ = {*samples, obtained.channels, static_cast<std::uint32_t>(obtained.freq)};
    SDL_PauseAudioDevice(device_, 0);
    return {};
  }

  // SDL stops a device that has been removed.
  Result<void> check() const {
    if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING) return {};
    return failure("the device is no longer available");
  }

 private:
  static void audio_callback(void* stream, Uint8* buffer, int size) {
    auto& self = *static_cast<Stream*>(stream);
    const std::span bytes(buffer, static_cast<std::size_t>(size));
    self.playback_.fill(std::as_writable_bytes(bytes), self.format_);
  }

  // Also learns the device's name.
  SDL_AudioSpec default_device_spec() {
    char* name = nullptr;
    SDL_AudioSpec spec{};
    if (SDL_GetDefaultAudioInfo(&name, &spec, 0) != 0) return fallback_spec;
    if (name) name_ = name;
    SDL_free(name);
    return spec;
  }

  static optext::Failure no_device() { return fail("no audio output device"); }
  optext::Failure failure(std::string_view reason) const { return fail("{}: {}", name_, reason); }

  Playback& playback_;
  bool has_driver_;
  std::string name_ = "default audio device";
  SDL_AudioDeviceID device_ = 0;
  OutputFormat format_;  // Set before the device is started, and so before the first callback.
};

Audio::Audio() = default;
Audio::~Audio() = default;

Result<void> Audio::play(Voice voice) {
  const bool is_new = !stream_;
  if (is_new) stream_ = std::make_unique<Stream>(playback_);
  if (Result<void> running = is_new ? stream_->start() : stream_->check(); !running) {
    stream_.reset();
    return running;
  }
  playback_.play(std::move(voice));
  return {};
}

}  // namespace quorvane
