#include <gtest/gtest.h>
#include <optext/bytes.h>
#include <optext/format.h>
#include <sxops/bank.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace sxops {
namespace {

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Has SoX turn the sound's file into raw stereo floats at the render's rate. A wrong rate in the
// header would make it resample, and a wrong channel count would change the length.
void expect_sox_reads(const std::string& name, const Render& sound) {
  std::ofstream(name + ".wav", std::ios::binary) << optext::as_text(wav(sound, sound.rate));
  const std::string command = optext::format(
      "\"{0}\" -V2 {1}.wav -t f32 -c 2 -r {2} {1}.f32 2>{1}.log", SOX, name, sound.rate);
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(contents(name + ".log"), "");

  const std::vector<float> expected = interleaved(sound);
  const std::string raw = contents(name + ".f32");
  ASSERT_EQ(raw.size(), expected.size() * sizeof(float));
  std::vector<float> heard(expected.size());
  std::memcpy(heard.data(), raw.data(), raw.size());
  constexpr float two_steps = 2.0f / 32768;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    ASSERT_NEAR(heard[i], expected[i], two_steps) << "sample " << i;
  }
}

TEST(Sox, ReadsMono) {
  const Render sound = render_str("osc saw gain 0.9\nenv 0.01 0.2\n", 44100).value();
  ASSERT_FALSE(sound.right);
  expect_sox_reads("mono", sound);
}

TEST(Sox, ReadsStereo) {
  const Render sound = render_str("osc sine pan -1\nosc square E5 gain 0.5 pan 1\n", 48000).value();
  ASSERT_TRUE(sound.right);
  expect_sox_reads("stereo", sound);
}

}  // namespace
}  // namespace sxops
