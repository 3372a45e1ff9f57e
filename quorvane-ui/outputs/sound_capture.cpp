// The waveform of what the sound view would play, with its figures.
#include <algorithm>
#include <cmath>

#include "host/clamped.h"
#include "outputs/capture.h"
#include "workspaces/sound/renders.h"
#include "workspaces/sound/target.h"
#include "workspaces/sound/waveform_image.h"

namespace quorvane {
namespace {

// The least width, and the least height too, whatever size is asked for.
constexpr std::uint32_t shortest_side = 64;
constexpr std::uint32_t default_width = 1024;
constexpr std::uint32_t largest_width = 4096;

// Squares are summed in double so that a long run of floats does not lose its small terms. Samples
// 0.6 and -0.8 give a sum of 1, a mean of 0.5 and a result of about 0.707. No samples give 0
// instead of 0/0.
double root_mean_square(const std::vector<float>& samples) {
  double sum = 0.0;
  for (const double sample : samples) sum += sample * sample;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// The rms is that of the left channel alone, for stereo too.
std::string description(const SoundRender& render) {
  std::string text =
      fmt::format("{}: {:.3f} s at {} Hz{}, peak {:.3f}, rms {:.3f}",
                  target_description(render.target), render.seconds(), render.rate,
                  render.right ? ", stereo" : "", render.peak, root_mean_square(render.left));
  if (const auto& loop = render.looped) {
    // Loop bounds divided by the rate become seconds: 22050 at 44100 Hz reads 0.500.
    text += fmt::format(", loops {:.3f}–{:.3f} s", static_cast<double>(loop->start) / render.rate,
                        static_cast<double>(loop->end) / render.rate);
  }
  return text + '.';
}

}  // namespace

Result<Capture> capture_sound(SoundWorkspace& sound, const CaptureOptions& options) {
  OPTEXT_TRY(const SharedRender render, render_sound_now(sound));
  const std::uint32_t width =
      clamped_whole(options.size.value_or(default_width), shortest_side, largest_width);
  // A quarter of the width, but at least 64: 1024 gives 256, while 200 would give 50 and gets 64.
  const std::uint32_t height = std::max(width / 4, shortest_side);
  return Capture{description(*render), waveform_image(*render, width, height), width, height};
}

}  // namespace quorvane
