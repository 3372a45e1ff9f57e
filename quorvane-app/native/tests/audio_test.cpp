/*
 * Checks playback on two levels. The Playback tests call fill directly on small voices whose every
 * output sample can be worked out by hand: channel layout, number conversion, resampling, looping
 * and reported position. The AudioDevice tests play through Audio and SDL instead, with SDL's
 * driver chosen by environment variables, so that the real audio thread runs and its output or its
 * failure can be examined afterwards.
 */
#include "native/audio.h"

#include <cmath>
#include <cstring>
#include <thread>

#include "scratch_folder.h"

namespace quorvane {
namespace {

using testing::ElementsAre;

SharedSamples samples(std::vector<float> values) {
  return std::make_shared<const std::vector<float>>(std::move(values));
}

// The first `count` samples that the voice gives at full volume.
template <typename Sample = float>
std::vector<Sample> played(Voice voice, std::size_t count,
                           OutputFormat format = {SampleFormat::F32, 1, 8}) {
  // The volume of 2 is limited to 1, so samples come out unscaled. The output starts out full of
  // nines, so a sample that fill leaves unwritten shows up in the comparison.
  Playback playback;
  playback.set_volume(2.0f);
  playback.play(std::move(voice));
  std::vector<Sample> output(count, Sample{9});
  playback.fill(std::as_writable_bytes(std::span(output)), format);
  return output;
}

TEST(Playback, LaysTheSidesOutOverTheChannels) {
  const Voice stereo{.left = samples({0.5f, 1}), .right = samples({0.25f, 0}), .rate = 8};
  // One channel gets the mean of both sides, (0.5 + 0.25) / 2 = 0.375, and silence follows the
  // last sample.
  EXPECT_THAT(played(stereo, 3), ElementsAre(0.375f, 0.5f, 0));
  // With four channels the first two carry left and right and the others the mean. Six samples are
  // one and a half frames, so this also checks that a frame cut short by the buffer's end is
  // filled as far as it goes.
  EXPECT_THAT(played(stereo, 6, {SampleFormat::F32, 4, 8}),
              ElementsAre(0.5f, 0.25f, 0.375f, 0.375f, 1, 0));
  EXPECT_THAT(played({.left = samples({0.5f}), .rate = 8}, 2, {SampleFormat::F32, 2, 8}),
              ElementsAre(0.5f, 0.5f));
}

TEST(Playback, ConvertsByTruncatingAndSaturating) {
  // The two tiny values lie just inside one 16-bit step: -0.9999 truncates to 0, not -1, and 1.75
  // to 1. U16 adds 32768 after truncating, and I32 still resolves them, as -0.9999 * 65536 gives
  // -65529.
  const Voice voice{.left = samples({3, -3, 0, -0.9999f / 32768, 1.75f / 32768}), .rate = 8};
  EXPECT_THAT(played<std::int16_t>(voice, 5, {SampleFormat::I16, 1, 8}),
              ElementsAre(32767, -32768, 0, 0, 1));
  EXPECT_THAT(played<std::uint16_t>(voice, 5, {SampleFormat::U16, 1, 8}),
              ElementsAre(65535, 0, 32768, 32768, 32769));
  EXPECT_THAT(played<std::int32_t>(voice, 5, {SampleFormat::I32, 1, 8}),
              ElementsAre(INT32_MAX, INT32_MIN, 0, -65529, 114688));
  EXPECT_THAT(played<std::int16_t>({.left = samples({NAN})}, 1, {SampleFormat::I16, 1, 8}),
              ElementsAre(0));
}

TEST(Playback, ResamplesAndLoopsKeepingTheFraction) {
  // A voice at 4 Hz advances half a sample per output frame at 8 Hz. From position 2 it reads 2,
  // 2.5, 3, then 3.5, which blends the last sample with silence into 0.5.
  Voice voice{.left = samples({0, 0.25f, 0.5f, 1}), .start = 2, .rate = 4};
  EXPECT_THAT(played(voice, 5), ElementsAre(0.5f, 0.75f, 1, 0.5f, 0));

  // Past the loop's last sample comes its first, not the sample after its end.
  voice = {Voice::Mode::Loop, 1, 3, voice.left, nullptr, 0, 0, 12};
  // The step is 12 / 8 = 1.5, so the positions are 0, 1.5, 3 wrapped to 1, 2.5, 4 wrapped to 2,
  // and 3.5 wrapped to 1.5. At 2.5 the blend is of 0.5 and 0.25.
  EXPECT_THAT(played(voice, 6), ElementsAre(0, 0.375f, 0.25f, 0.375f, 0.5f, 0.375f));
  for (const std::uint64_t end : {1, 99}) {  // An empty span, and one past the samples.
    voice.loop_end = end;
    // With an unusable loop the voice plays once to its end.
    EXPECT_THAT(played(voice, 5), ElementsAre(0, 0.375f, 1, 0, 0));
  }
}

TEST(Playback, ReportsThePositionUntilTheVoiceEnds) {
  Playback playback;
  std::vector<float> output(100);
  const auto fill = [&] {
    playback.fill(std::as_writable_bytes(std::span(output)), {SampleFormat::F32, 1, 48000});
  };
  playback.play({.left = samples(std::vector(250, 1.0f)), .start = 10, .tag = 5, .rate = 44100});
  fill();
  EXPECT_EQ(output[0], 0.7f);
  // 100 frames advance 100 * 44100 / 48000 = 91.875 samples, so the position is 101.875, reported
  // without its fraction.
  EXPECT_EQ(playback.position(), (PlaybackPosition{5, 101}));
  // Limited to 0. A silent voice still advances, so the third fill passes sample 250 and ends it.
  playback.set_volume(-0.5f);
  fill();
  EXPECT_EQ(output[0], 0.0f);
  fill();
  EXPECT_FALSE(playback.position());

  playback.play({.left = samples({}), .start = 3, .rate = 44100});
  // Even an empty voice counts as playing until a fill finds its end.
  EXPECT_EQ(playback.position(), (PlaybackPosition{0, 3}));
  fill();
  EXPECT_FALSE(playback.position());
}

// SDL's disk driver writes the stream to a file.
class AudioDevice : public InScratchFolder {
 protected:
  AudioDevice() { use("disk", "stream.raw"); }

  static void use(const char* driver, const char* file) {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    ::setenv("SDL_DISKAUDIOFILE", file, 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
  }

  const Voice voice{.left = samples(std::vector(5000, 0.5f)), .rate = 44100};
};

TEST_F(AudioDevice, PlaysWhileTheUiThreadChangesEverything) {
  {
    // The inner scope closes the device before the file is read.
    Audio audio;
    for (int round = 0; round < 20; ++round) {
      ASSERT_TRUE(audio.play(voice));
      while (audio.position()) audio.set_volume(0.5f);
      ASSERT_TRUE(audio.play(voice));
      audio.stop();
    }
  }
  const std::string bytes = content("stream.raw");
  std::vector<float> stream(bytes.size() / sizeof(float));
  std::memcpy(stream.data(), bytes.data(), stream.size() * sizeof(float));
  // Each voice that plays out gives 0.5 * 0.5 = 0.25 on two channels. The first round is not
  // counted, since it may begin at the default volume.
  EXPECT_GE(std::ranges::count(stream, 0.25f), 19 * 2 * 5000);
}

TEST_F(AudioDevice, TriesAfreshAfterEveryFailure) {
  Audio audio;
  use("none-such", "");
  EXPECT_EQ(audio.play(voice).error(), "no audio output device");
  use("disk", "missing/stream.raw");
  EXPECT_THAT(audio.play(voice).error(), testing::StartsWith("default audio device: "));
  EXPECT_FALSE(audio.position());

  use("disk", "/dev/full");  // The driver takes a failed write for a removed device.
  // Opening succeeds and the write fails later on the audio thread, so play is repeated until it
  // reports the loss.
  Result<void> playing;
  while ((playing = audio.play(voice))) std::this_thread::yield();
  EXPECT_EQ(playing.error(), "default audio device: the device is no longer available");
  use("disk", "stream.raw");
  EXPECT_TRUE(audio.play(voice));
}

}  // namespace
}  // namespace quorvane
